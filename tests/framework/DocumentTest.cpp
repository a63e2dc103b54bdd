// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CArchive.h"
#include "framework/CDocument.h"
#include "framework/CSingleDocTemplate.h"
#include "framework/CView.h"
#include "framework/CMessageHandler.h"
#include "framework/InterfaceLanguage.h"
#include "resources/ResourceIds.h"
#include "tests/support/FakeDocumentPrompts.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/RealTimeBound.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <vector>

namespace {

// One text; a read that fails leaves it as it was.
class NoteDocument : public CDocument
{
public:
    // The counter lets tests tell a document that was emptied and filled again from one that was
    // not touched.
    void DeleteContents() override
    {
        ++Deleted;
        Text.clear();
    }
    void Serialize(CArchive& archive) override
    {
        if (archive.IsStoring()) {
            archive.WriteString(Text);
            return;
        }
        // The text is read into a local first. If the archive ends early, the read has to fail
        // here, before DeleteContents runs, and so the old text and the counter stay as they are.
        const QString text = archive.ReadString();
        DeleteContents();
        Text = text;
    }

    QString Text;
    int Deleted = 0;
};

// Counts how often the template has the view start afresh; a refused or failed open must leave the
// count alone.
class CountingView : public CView
{
public:
    void OnInitialUpdate() override { ++Updates; }
    void OnContentsDeleted() override {}

    int Updates = 0;
};

// Builds the bytes that Serialize would store for this text, for use both as input files and as
// the expected result of a save.
QByteArray NoteFile(const QString& text)
{
    QByteArray bytes;
    CArchive(&bytes).WriteString(text);
    return bytes;
}

// Wires a document, a view and a template together as an application would, with prompts that
// answer from preset values. The document's signals and the messages shown to the player are
// recorded in lists, so a test can check what happened and also that nothing else did. Most tests
// start from OpenChanged, act through the template or the document, and then compare the recorded
// lists, the document's state and the bytes on disk.
class DocumentTest : public testing::Test
{
protected:
    DocumentTest()
    {
        Doc.SetDocumentName(QStringLiteral("Notes"));
        Doc.SetPrompts(&Prompts);
        // Connected after the name is set, so that first title is not recorded. The slot asks the
        // document for its title, which means the signal has to come after the change.
        QObject::connect(&Doc, &CDocument::TitleChanged, [this] { Titles << Doc.GetTitle(); });
        QObject::connect(&Doc, &CDocument::FileUsed, [this](const QString& path) { Used << path; });
    }

    // The file is closed when the local QFile goes out of scope, so the bytes can be read as soon
    // as the path is returned.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(Dir.path()).absoluteFilePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A file that cannot be opened reads as empty, which no NoteFile result is, since even an
    // empty text has its length stored.
    QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A document read from "current.note" and changed since.
    QString OpenChanged()
    {
        const QString path = Write(QStringLiteral("current.note"), NoteFile(QStringLiteral("current")));
        EXPECT_TRUE(Template.OpenDocumentFile(path));
        Doc.Text = QStringLiteral("changed");
        // Changing the text directly does not set the flag, so it is set by hand, as an editing
        // command would have to do.
        Doc.SetModifiedFlag();
        // Forgets what the opening itself has recorded, so that the tests count just the events
        // that come after it.
        Titles.clear();
        Used.clear();
        View.Updates = 0;
        Doc.Deleted = 0;
        return path;
    }

    QTemporaryDir Dir;
    NoteDocument Doc;
    FakePrompts Prompts;
    CountingView View;
    // Refers to the document and the view, and therefore has to be declared after both.
    CSingleDocTemplate Template{Doc, View};
    QStringList Titles;
    QStringList Used;
    QStringList Messages;
    // Records messages in place of showing them. Declared after the list it writes to, so it is
    // destroyed first.
    CMessageHandler RecordMessages{[this](const QString& text) { Messages << text; }};
};

TEST_F(DocumentTest, TheModifiedFlagFollowsItsSetter)
{
    EXPECT_FALSE(Doc.IsModified());
    Doc.SetModifiedFlag();
    EXPECT_TRUE(Doc.IsModified());
    Doc.SetModifiedFlag(false);
    EXPECT_FALSE(Doc.IsModified());
}

TEST_F(DocumentTest, NewEmptiesTheDocumentClearsTheFlagAndForgetsTheFile)
{
    OpenChanged();
    // The document is changed, so New has to ask; with this answer it goes on without saving.
    Prompts.Choice = CDocumentPrompts::ESaveChoice::Discard;
    EXPECT_TRUE(Template.OnFileNew());
    EXPECT_EQ(Doc.Deleted, 1);
    EXPECT_TRUE(Doc.Text.isEmpty());
    EXPECT_FALSE(Doc.IsModified());
    EXPECT_TRUE(Doc.GetPathName().isEmpty());
    EXPECT_EQ(Doc.GetTitle(), QStringLiteral("Notes"));
    // Exactly one title change is expected, although both the file name and the contents go.
    EXPECT_EQ(Titles, QStringList{QStringLiteral("Notes")});
    EXPECT_EQ(View.Updates, 1);
}

TEST_F(DocumentTest, OpenReadsTheFileAndNamesItInTheTitle)
{
    // Starting with the flag set shows that a successful open clears it.
    Doc.SetModifiedFlag();
    Prompts.Choice = CDocumentPrompts::ESaveChoice::Discard;
    const QString path = Write(QStringLiteral("shopping.note"), NoteFile(QStringLiteral("milk")));
    EXPECT_TRUE(Template.OpenDocumentFile(path));
    EXPECT_EQ(Doc.Text, QStringLiteral("milk"));
    EXPECT_FALSE(Doc.IsModified());
    EXPECT_EQ(Doc.GetPathName(), path);
    EXPECT_EQ(Doc.GetTitle(), QStringLiteral("shopping.note"));
    EXPECT_EQ(Titles, QStringList{QStringLiteral("shopping.note")});
    EXPECT_EQ(Used, QStringList{path});
    EXPECT_EQ(View.Updates, 1);
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(DocumentTest, AFailedOpenReportsTheFileAndLeavesTheDocument)
{
    struct Case
    {
        const char* name;
        QString path;
    };
    const QString current = OpenChanged();
    // In the short file the first byte promises nine characters and three follow. The literal is
    // split after \x09 because "abc" are hex digits too and would be taken into the escape.
    const std::vector<Case> cases = {
        {"a missing file", QDir(Dir.path()).absoluteFilePath(QStringLiteral("missing.note"))},
        {"a file that ends early", Write(QStringLiteral("short.note"), QByteArray("\x09"
                                                                                  "abc"))},
        {"an empty file", Write(QStringLiteral("empty.note"), QByteArray())},
        {"a folder", Dir.path()},
    };
    // Lets each attempt pass the question about unsaved changes, so that it is the reading that
    // fails.
    Prompts.Choice = CDocumentPrompts::ESaveChoice::Discard;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Messages.clear();
        EXPECT_FALSE(Template.OpenDocumentFile(row.path));
        EXPECT_EQ(Doc.Text, QStringLiteral("changed"));
        EXPECT_TRUE(Doc.IsModified());
        EXPECT_EQ(Doc.GetPathName(), current);
        // Zero proves that the old contents were not cleared at any point, which a check of the
        // text alone could miss.
        EXPECT_EQ(Doc.Deleted, 0);
        EXPECT_EQ(View.Updates, 0);
        EXPECT_TRUE(Used.isEmpty());
        // The size is asserted, not just expected, because the next line takes the first element.
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages[0].contains(row.path)) << Messages[0].toStdString();
    }
}

// The player reads why in the interface language, Russian here.
TEST_F(DocumentTest, AFailedOpenSpeaksTheInterfaceLanguage)
{
    // The language is shared by the whole process. It goes back to English before the comparison,
    // and nothing in between can end the test early.
    SetInterfaceLanguage(Language::Russian);
    const QString path = QDir(Dir.path()).absoluteFilePath(QStringLiteral("missing.note"));
    EXPECT_FALSE(Template.OpenDocumentFile(path));
    const QString shortFile = Write(QStringLiteral("short.note"), QByteArray("\x09"
                                                                             "abc"));
    EXPECT_FALSE(Template.OpenDocumentFile(shortFile));
    SetInterfaceLanguage(Language::English);
    EXPECT_EQ(
        Messages,
        QStringList({QStringLiteral("Не удаётся открыть «%1»:\nНет такого файла или каталога.").arg(path),
                     QStringLiteral("Не удаётся открыть «%1»:\nфайл обрывается раньше времени.").arg(shortFile)}));
}

TEST_F(DocumentTest, SaveWritesTheFileAndClearsTheFlag)
{
    const QString path = OpenChanged();
    EXPECT_TRUE(Doc.DoFileSave());
    EXPECT_EQ(Read(path), NoteFile(QStringLiteral("changed")));
    EXPECT_FALSE(Doc.IsModified());
    // The document already has a path, so the save must not ask for one.
    EXPECT_TRUE(Prompts.Asked.isEmpty());
    EXPECT_EQ(Used, QStringList{path});
}

TEST_F(DocumentTest, SaveWithoutAFileAsksForOne)
{
    struct Case
    {
        const char* name;
        QString answer;
        bool saved;
    };
    const QString chosen = QDir(Dir.path()).absoluteFilePath(QStringLiteral("chosen.note"));
    // The cancelled row comes first: once the second has run, the chosen file exists and a check
    // for its absence would fail.
    const std::vector<Case> cases = {
        {"the player cancels", QString(), false},
        {"the player names a file", chosen, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Takes away the path that an earlier row may have given the document, so that each save
        // has to ask.
        Doc.SetPathName(QString());
        Doc.Text = QStringLiteral("fresh");
        Doc.SetModifiedFlag();
        Prompts.Asked.clear();
        Prompts.SavePath = row.answer;
        EXPECT_EQ(Doc.DoFileSave(), row.saved);
        // Without a path the document's name is what the prompt is given; a document with a file
        // passes its path, as the Save As test shows.
        EXPECT_EQ(Prompts.Asked, QStringList{QStringLiteral("save path Notes")});
        EXPECT_EQ(QFile::exists(chosen), row.saved);
        EXPECT_EQ(Doc.IsModified(), !row.saved);
        EXPECT_EQ(Doc.GetPathName(), row.saved ? chosen : QString());
        EXPECT_EQ(Doc.GetTitle(), row.saved ? QStringLiteral("chosen.note") : QStringLiteral("Notes"));
    }
}

TEST_F(DocumentTest, SaveAsAsksEvenWithAFile)
{
    const QString current = OpenChanged();
    Prompts.SavePath = QDir(Dir.path()).absoluteFilePath(QStringLiteral("copy.note"));
    // An empty path makes DoSave ask even though the document has a file, which DoFileSave would
    // simply write.
    EXPECT_TRUE(Doc.DoSave(QString()));
    EXPECT_EQ(Prompts.Asked, QStringList{QStringLiteral("save path ") + current});
    EXPECT_EQ(Read(Prompts.SavePath), NoteFile(QStringLiteral("changed")));
    // The file opened first keeps its old bytes; the document has moved on to the copy.
    EXPECT_EQ(Read(current), NoteFile(QStringLiteral("current")));
    EXPECT_EQ(Doc.GetPathName(), Prompts.SavePath);
}

TEST_F(DocumentTest, AFailedSaveIsReportedAndKeepsTheFlag)
{
    const QString current = OpenChanged();
    // The parent folders do not exist, so the write fails. The document must then keep its former
    // path and not take over the one that could not be written.
    const QString unreachable = QDir(Dir.path()).absoluteFilePath(QStringLiteral("no/such/folder/x.note"));
    EXPECT_FALSE(Doc.DoSave(unreachable));
    EXPECT_TRUE(Doc.IsModified());
    EXPECT_EQ(Doc.GetPathName(), current);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(unreachable)) << Messages[0].toStdString();
    EXPECT_TRUE(Used.isEmpty());
}

TEST_F(DocumentTest, SaveModifiedAsksOnlyForAChangedDocumentAndFollowsTheAnswer)
{
    using Choice = CDocumentPrompts::ESaveChoice;
    struct Case
    {
        const char* name;
        bool modified;
        Choice choice;
        // The expected return value of SaveModified: true when the caller may go on to replace the
        // document, false when it must stop.
        bool goOn;
        bool asked;
        bool written;
    };
    // Cancel stands last because its answer stays set. With the document still changed, the next
    // OpenChanged would be asked about it, and the open would be called off.
    const std::vector<Case> cases = {
        {"unchanged: no question", false, Choice::Cancel, true, false, false},
        {"save", true, Choice::Save, true, true, true},
        {"discard", true, Choice::Discard, true, true, false},
        {"cancel", true, Choice::Cancel, false, true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const QString path = OpenChanged();
        Doc.SetModifiedFlag(row.modified);
        Prompts.Choice = row.choice;
        Prompts.Asked.clear();
        EXPECT_EQ(Doc.SaveModified(), row.goOn);
        EXPECT_EQ(Prompts.Asked, row.asked ? QStringList{QStringLiteral("save changes current.note")} : QStringList{});
        // Discard lets the caller go on but writes nothing, so the file still holds the text it
        // was opened with.
        EXPECT_EQ(Read(path), NoteFile(row.written ? QStringLiteral("changed") : QStringLiteral("current")));
    }
}

TEST_F(DocumentTest, CancellingTheQuestionKeepsTheDocumentOnNewAndOpen)
{
    const QString current = OpenChanged();
    const QString other = Write(QStringLiteral("other.note"), NoteFile(QStringLiteral("other")));
    Prompts.Choice = CDocumentPrompts::ESaveChoice::Cancel;
    // The two calls share one document: since New is refused and the flag stays set, the open
    // after it has to ask as well.
    EXPECT_FALSE(Template.OnFileNew());
    EXPECT_FALSE(Template.OpenDocumentFile(other));
    EXPECT_EQ(Doc.Text, QStringLiteral("changed"));
    EXPECT_EQ(Doc.GetPathName(), current);
    EXPECT_EQ(Doc.Deleted, 0);
    EXPECT_EQ(View.Updates, 0);
}

TEST_F(DocumentTest, ASaveOnAFullDiskKeepsTheOldFileAndTheFlag)
{
    const QString current = OpenChanged();
    const QByteArray old = Read(current);
    {
        // The inner block limits the full disk to the save, so that the file can be compared
        // afterwards under normal conditions.
        const FullDisk full;
        EXPECT_FALSE(Doc.DoFileSave());
    }
    EXPECT_EQ(Read(current), old);
    EXPECT_TRUE(Doc.IsModified());
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(current)) << Messages[0].toStdString();
    // The message has to carry the system's reason as well as the file's name.
    EXPECT_TRUE(Messages[0].contains(QLatin1String("No space left"))) << Messages[0].toStdString();
}

TEST_F(DocumentTest, AReadOnlyGameIsNotSavedOverAndTheReasonIsInTheInterfaceLanguage)
{
    struct Case
    {
        int language;
        QString message; // %1 the file
    };
    // German is expected to give the English sentence for this message.
    const std::vector<Case> cases = {
        {Language::English, QStringLiteral("Cannot save \"%1\":\nthe file is read-only.")},
        {Language::Russian, QStringLiteral("Не удаётся сохранить «%1»:\nфайл доступен только для чтения.")},
        {Language::German, QStringLiteral("Cannot save \"%1\":\nthe file is read-only.")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.language);
        const QString current = OpenChanged();
        const QByteArray old = Read(current);
        ASSERT_EQ(::chmod(QFile::encodeName(current).constData(), 0444), 0);
        Messages.clear();
        SetInterfaceLanguage(row.language);
        EXPECT_FALSE(Doc.DoFileSave());
        // Set back before the checks, so that a failing one cannot leave another language behind
        // for later tests.
        SetInterfaceLanguage(Language::English);
        EXPECT_EQ(Read(current), old);
        EXPECT_TRUE(Doc.IsModified());
        EXPECT_EQ(Messages, QStringList(row.message.arg(current)));
        // Makes the file writable again, since the next row's OpenChanged writes to the same name.
        ASSERT_EQ(::chmod(QFile::encodeName(current).constData(), 0644), 0);
        // With the flag cleared, the next OpenChanged opens its file without a question about
        // changes.
        Doc.SetModifiedFlag(false);
    }
}

TEST_F(DocumentTest, ASpecialFileIsRefusedAtOnceAndTheDocumentStays)
{
    const QString current = OpenChanged();
    for (const SpecialFile& special : MakeSpecialFiles(Dir.path(), QStringLiteral("x.note"), 1)) {
        if (special.Name == "an oversize file")
            continue; // a long file is read only as far as its start
        SCOPED_TRACE(special.Name);
        Messages.clear();
        QElapsedTimer timer;
        timer.start();
        // Called on the document directly, so the template's question about unsaved changes plays
        // no part and the refusal comes from the file.
        EXPECT_FALSE(Doc.OnOpenDocument(special.Path));
        // A special file can block on opening or reading, so the time counts as well as the
        // result.
        EXPECT_LT(timer.elapsed(), RealTimeBoundMs(1000));
        EXPECT_EQ(Doc.GetPathName(), current);
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages[0].contains(special.Path)) << Messages[0].toStdString();
    }
}

TEST_F(DocumentTest, OnlyTheStartOfALongFileIsRead)
{
    // A note followed by a gigabyte that Open must never read.
    const QString path = Write(QStringLiteral("long.note"), NoteFile(QStringLiteral("kept")));
    QFile file(path);
    // Growing the file fills it with zeros after the note, and file systems with sparse files need
    // hardly any space for that.
    ASSERT_TRUE(file.resize(qint64{1} << 30));
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(Doc.OnOpenDocument(path));
    EXPECT_LT(timer.elapsed(), RealTimeBoundMs(1000));
    // The zeros after the note do no harm: Serialize takes one string, whose stored length says
    // where it ends.
    EXPECT_EQ(Doc.Text, QStringLiteral("kept"));
}

} // namespace
