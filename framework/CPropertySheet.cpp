// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CPropertySheet.h"

#include "framework/CPropertyPage.h"
#include "framework/DialogLayout.h"
#include "framework/DialogTemplate.h"
#include "resources/ResourceIds.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>
#include <utility>

namespace {

struct SheetButton
{
    int Id;
    const char* Text;
};

// Left to right, against the sheet's right edge.
constexpr SheetButton kButtons[] = {
    {ControlId::Ok, "OK"},
    {ControlId::Cancel, "Cancel"},
    {ControlId::Help, "Help"},
};

// Dialog units: the sheet's margins and the gap between its buttons.
constexpr int kMargin = 6;
constexpr int kButtonGap = 4;
constexpr QSize kButtonSize(50, 14);

// The first control of `page` that Tab would reach.
QWidget* FirstControl(QWidget& page)
{
    for (QWidget* widget = page.nextInFocusChain(); widget != &page; widget = widget->nextInFocusChain())
        if (page.isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()
            && !widget->isHidden())
            return widget;
    return nullptr;
}

} // namespace

CPropertySheet::CPropertySheet(const QString& caption, QWidget* parent, int selectPage)
    : QDialog(parent), Tabs(new QTabBar(this)), Stack(new QStackedWidget(this)), Active(selectPage)
{
    setWindowTitle(caption);
    setFont(DialogFont());
    Tabs->setDrawBase(false);
    Stack->setFrameShape(QFrame::StyledPanel);
    const QSize buttonSize = MapDialogRect(QRect(QPoint(0, 0), kButtonSize), DialogBaseUnits(font())).size();
    for (const SheetButton& entry : kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(entry.Text), this);
        button->resize(buttonSize);
        button->setAutoDefault(false);
        button->setDefault(entry.Id == ControlId::Ok);
        SetDlgCtrlID(*button, entry.Id);
    }
    // A sheet that puts buttons of its own in their places connects those.
    connect(Button(ControlId::Ok), &QAbstractButton::clicked, this, &CPropertySheet::accept);
    connect(Button(ControlId::Cancel), &QAbstractButton::clicked, this, &CPropertySheet::reject);
    connect(Button(ControlId::Help), &QAbstractButton::clicked, this, [this] { OnHelp(); });
    connect(Tabs, &QTabBar::currentChanged, this, &CPropertySheet::OnTabChosen);
    // Ahead of the controls, which would take Ctrl+Tab as a typed tab.
    for (const auto& [keys, step] :
         {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1}, std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
          // Shift+Tab arrives as Backtab or as Tab, by keyboard.
          std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
          std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
          std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, step = step] { GoRound(step); });
}

CPropertySheet::~CPropertySheet()
{
    // The pages belong to whoever added them.
    for (CPropertyPage* page : Pages)
        if (page && page->parent() == Stack)
            page->setParent(nullptr);
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    Pages.push_back(page);
}

CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? Pages[static_cast<size_t>(index)].data() : nullptr;
}

bool CPropertySheet::SetActivePage(int index)
{
    if (!GetPage(index))
        return false;
    Tabs->setCurrentIndex(index);
    return Active == index;
}

int CPropertySheet::DoModal()
{
    BuildTabs();
    OnInitDialog();
    LayOut();
    if (QWidget* first = GetActivePage() ? FirstControl(*GetActivePage()) : nullptr)
        first->setFocus(Qt::TabFocusReason);
    return exec() == QDialog::Accepted ? ControlId::Ok : ControlId::Cancel;
}

void CPropertySheet::BuildTabs()
{
    const QSignalBlocker quiet(Tabs);
    for (CPropertyPage* page : Pages) {
        Tabs->addTab(page->Caption());
        Stack->addWidget(page);
    }
    Active = std::clamp(Active, 0, std::max(GetPageCount() - 1, 0));
    Tabs->setCurrentIndex(Active);
    ShowPage(Active);
}

void CPropertySheet::ShowPage(int index)
{
    CPropertyPage* page = GetPage(index);
    if (!page)
        return;
    Active = index;
    page->Create();
    Stack->setCurrentWidget(page);
    // The keyboard goes on in the page, unless the player is on the tabs.
    if (!Tabs->hasFocus())
        if (QWidget* first = FirstControl(*page))
            first->setFocus(Qt::TabFocusReason);
}

void CPropertySheet::OnTabChosen(int index)
{
    if (index == Active)
        return;
    // The tabs stay on the page being left while it gives up its data: a
    // refusal shows its box over that page, and the page stays on top.
    SelectTabQuietly(Active);
    if (CPropertyPage* page = GetActivePage(); page && !page->OnKillActive())
        return;
    SelectTabQuietly(index);
    ShowPage(index);
}

void CPropertySheet::SelectTabQuietly(int index)
{
    const QSignalBlocker quiet(Tabs);
    Tabs->setCurrentIndex(index);
}

QAbstractButton* CPropertySheet::Button(int id) const
{
    return qobject_cast<QAbstractButton*>(GetDlgItem(*this, id));
}

// Tabs on top, the pages below them in the size of the largest template,
// the buttons in a row under the pages, each in the size it has now.
void CPropertySheet::LayOut()
{
    const QSize baseUnits = DialogBaseUnits(font());
    const QRect units = MapDialogRect(QRect(0, 0, kMargin, kButtonGap), baseUnits);
    const int margin = units.width();
    const int gap = units.height();
    QSize pageSize;
    // A page the sheet was given may be gone already.
    for (const CPropertyPage* page : Pages)
        if (const DialogTemplate* pageTemplate = page ? page->PageTemplate() : nullptr)
            pageSize = pageSize.expandedTo(
                MapDialogRect(QRect(0, 0, pageTemplate->Width, pageTemplate->Height), baseUnits).size());
    const int frame = Stack->frameWidth();
    Tabs->setGeometry(QRect(QPoint(margin, margin), Tabs->sizeHint()));
    Stack->setGeometry(QRect(QPoint(margin, Tabs->geometry().bottom() + 1), pageSize + QSize(2 * frame, 2 * frame)));
    const int width = Stack->geometry().right() + 1 + margin;
    int right = width - margin;
    int rowHeight = 0;
    for (auto entry = std::rbegin(kButtons); entry != std::rend(kButtons); ++entry) {
        QAbstractButton* button = Button(entry->Id);
        if (!button)
            continue;
        button->move(right - button->width(), Stack->geometry().bottom() + 1 + margin);
        right = button->x() - gap;
        rowHeight = std::max(rowHeight, button->height());
    }
    setFixedSize(width, Stack->geometry().bottom() + 1 + margin + rowHeight + margin);
}

void CPropertySheet::accept()
{
    if (CPropertyPage* page = GetActivePage(); page && !page->OnKillActive())
        return;
    QDialog::accept();
}

void CPropertySheet::GoRound(int step)
{
    if (GetPageCount() > 0)
        SetActivePage((Active + step + GetPageCount()) % GetPageCount());
}
