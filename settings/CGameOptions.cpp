// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "settings/CGameOptions.h"

#include "framework/CProfile.h"
#include "framework/InterfaceLanguage.h"
#include "resources/ResourceIds.h"
#include "settings/ScoreFile.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <string_view>
#include <variant>

namespace {

// Reads and writes the preferences by walking two tables, each pairing a profile key with a
// default and a pointer to the member that holds the value. Load fills the members from the
// profile, settles the language in a second step and then reads the score file. Save walks the
// same tables back into the profile, flushes it and writes the score file unless Load failed to
// read it. A new preference of these kinds needs a table row, and a number also needs its name in
// the write order.
const QString kSection = QStringLiteral("Setup");

struct TextValue
{
    const char* Name;
    const char* Default;
    QString CGameOptions::*Field;
};

// Read and written in this order.
const std::array<TextValue, 3> kTexts{{
    {"BackgroundMusic", "c:\\popcorn.mid", &CGameOptions::BackgroundMusic},
    {"GamerName", "", &CGameOptions::GamerName},
    {"SkinName", "", &CGameOptions::SkinName},
}};

using NumberField = std::variant<int32_t CGameOptions::*, uint32_t CGameOptions::*>;

// One row of the number table; the variant lets signed and unsigned members share it.
struct NumberValue
{
    const char* Name;
    int Default;
    NumberField Field;
    // Makes Load clamp the value to 0..kLongestDelay; the other numbers are stored as read.
    bool IsDelay = false;
};

// In the order Load reads them.
const std::array<NumberValue, 15> kNumbers{{
    {"OnSound", 1, &CGameOptions::OnSound},
    {"OnMusic", 0, &CGameOptions::OnMusic},
    {"ShowMove", 0, &CGameOptions::ShowMove},
    {"Mute", 0, &CGameOptions::Mute},
    {"SoundSelect", 0, &CGameOptions::SoundSelect},
    {"SoundRemove", 1, &CGameOptions::SoundRemove},
    {"SoundMove", 1, &CGameOptions::SoundMove},
    {"BOSSKEY ;)", 1, &CGameOptions::BossKey},
    {"IconOnTray", 1, &CGameOptions::IconOnTray},
    {"ShowNextStep", 1, &CGameOptions::ShowNextStep},
    {"SleepMove", 40, &CGameOptions::SleepMove, true},
    {"SleepJump", 30, &CGameOptions::SleepJump, true},
    {"SleepExplosion", 50, &CGameOptions::SleepExplosion, true},
    {"SleepBorn", 30, &CGameOptions::SleepBorn, true},
    {"Language", 1, &CGameOptions::Language}, // read again by LoadLanguage
}};

// Save writes the numbers in this order.
constexpr std::array<std::string_view, 15> kNumberWriteOrder{
    "OnSound",      "OnMusic",  "Mute",      "SoundSelect", "SoundRemove",    "SoundMove", "BOSSKEY ;)", "IconOnTray",
    "ShowNextStep", "ShowMove", "SleepMove", "SleepJump",   "SleepExplosion", "SleepBorn", "Language"};

// `name` must be in kNumbers: the search result is dereferenced without a check for the end, so a
// name in the write order has to match its row exactly.
const NumberValue& Number(std::string_view name)
{
    return *std::find_if(kNumbers.begin(), kNumbers.end(),
                         [name](const NumberValue& value) { return value.Name == name; });
}

int NumberOf(const CGameOptions& options, const NumberField& field)
{
    return std::visit([&](auto member) { return static_cast<int>(options.*member); }, field);
}

// The cast follows the member's own type, so a negative value would wrap in an unsigned one; Load
// clamps delays before they get here.
void SetNumber(CGameOptions& options, const NumberField& field, int value)
{
    std::visit(
        [&](auto member) {
            using Type = std::remove_reference_t<decltype(options.*member)>;
            options.*member = static_cast<Type>(value);
        },
        field);
}

} // namespace

// 2 stays 2, while 3 and -1 both give 1.
int32_t KnownLanguage(int32_t language)
{
    return language >= Language::Russian && language < Language::Count ? language : Language::English;
}

void CGameOptions::Load(CProfile& profile)
{
    for (const TextValue& text : kTexts) {
        this->*text.Field =
            profile.GetProfileString(kSection, QString::fromLatin1(text.Name), QString::fromLatin1(text.Default));
    }
    for (const NumberValue& number : kNumbers) {
        const int value = profile.GetProfileInt(kSection, QString::fromLatin1(number.Name), number.Default);
        // A profile edited by hand may hold anything: a delay of -1 would
        // wait 49 days once read as unsigned milliseconds.
        SetNumber(*this, number.Field, number.IsDelay ? std::clamp(value, 0, kLongestDelay) : value);
    }
    // Must follow the loop, which has stored Language unchecked and with English for a missing
    // key; this replaces it with the checked or the system's language.
    LoadLanguage(profile);
    QString reason;
    // Cleared first so that a second Load forgets an earlier failure.
    ScoreFileUnread.reset();
    ScoreFileUnreadTold = false;
    if (!ReadScoreFile(QString::fromLatin1(kScoreFileName), Records, &reason))
        ScoreFileUnread = reason;
}

void CGameOptions::LoadLanguage(const CProfile& profile)
{
    // A first start follows the system.
    const int system = LanguageOfLocale(QLocale::system());
    Language = KnownLanguage(profile.GetProfileInt(kSection, QString::fromLatin1(Number("Language").Name), system));
}

QStringList CGameOptions::Save(CProfile& profile) const
{
    for (const TextValue& text : kTexts)
        profile.WriteProfileString(kSection, QString::fromLatin1(text.Name), this->*text.Field);
    for (std::string_view name : kNumberWriteOrder) {
        const NumberValue& number = Number(name);
        profile.WriteProfileInt(kSection, QString::fromLatin1(number.Name), NumberOf(*this, number.Field));
    }
    // A failed flush is only noted, and the score file still gets its turn.
    QStringList failures;
    QString reason;
    if (!profile.Flush(&reason))
        failures << LoadMessage(StringId::SettingsNotSaved).arg(profile.FileName(), reason);
    if (ScoreFileUnread)
        reason = LoadMessage(StringId::ScoreFileLeftAlone);
    // The order of the test matters: with ScoreFileUnread set, WriteScoreFile is not called and
    // the reason set just above is reported.
    if (ScoreFileUnread || !WriteScoreFile(QString::fromLatin1(kScoreFileName), Records, &reason))
        failures << LoadMessage(StringId::RecordsNotSaved).arg(ScoreFilePath(), reason);
    return failures;
}
