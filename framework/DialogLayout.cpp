// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/DialogLayout.h"

#include "framework/DialogTemplate.h"
#include "framework/ImageResources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTreeView>
#include <QVariant>

#include <cmath>

namespace {

// Builds a dialog's child widgets from a template in dialog units, and lets code find or replace
// them by id afterwards. CreateDialogControls sets the font, derives the base units from it, then
// makes, tags and places each control in template order. Id and style are stored as dynamic
// properties on the widgets themselves; GetDlgItem, DialogItemStyle and SubclassDlgItem read them
// back, so there is no separate table to keep in step. A control must therefore have been placed
// by the template or tagged by SetDlgCtrlID before it can be looked up.
const char* const kIdProperty = "dialogItemId";
const char* const kStyleProperty = "dialogItemStyle";

// a × b / c rounded half away from zero, as dialog units are converted.
int MulDiv(int a, int b, int c)
{
    // The product is formed in double, so it can't overflow int before the division. 2 × 7 / 4 =
    // 3.5 gives 4, and -2 × 7 / 4 gives -4.
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

Qt::Alignment TextAlignment(uint32_t style)
{
    // Center wins when a style carries both Center and Right.
    const Qt::Alignment across = (style & ControlStyle::Center)  ? Qt::AlignHCenter
                                 : (style & ControlStyle::Right) ? Qt::AlignRight
                                                                 : Qt::AlignLeft;
    return across | ((style & ControlStyle::CenterImage) ? Qt::AlignVCenter : Qt::AlignTop);
}

QWidget* CreateLabel(const DialogControl& control, const QString& text, QWidget& dialog)
{
    auto* label = new QLabel(text, &dialog);
    label->setAlignment(TextAlignment(control.Style));
    label->setWordWrap(true);
    return label;
}

QWidget* CreatePicture(const DialogControl& control, QWidget& dialog)
{
    auto* picture = new QLabel(&dialog);
    picture->setPixmap(QPixmap::fromImage(LoadBitmap(control.Bitmap)));
    return picture;
}

QWidget* CreateButton(const DialogControl& control, const QString& text, QWidget& dialog)
{
    auto* button = new QPushButton(text, &dialog);
    button->setDefault(control.Style & ControlStyle::DefaultButton);
    return button;
}

// A frame whose top line runs through the middle of its title, the title
// breaking it: the controls a template places below the title stay clear of
// the line whatever the style would draw.
QWidget* CreateGroupBox(const QString& text, QWidget& dialog)
{
    auto* box = new QGroupBox(text, &dialog);
    // Measured with the dialog's font, so that font must be set before the box is made. The margin
    // lowers the frame by half a title: a font height of 13 gives 6 pixels.
    const int halfTitle = QFontMetrics(dialog.font()).height() / 2;
    box->setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: %1px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }")
            .arg(halfTitle));
    return box;
}

QWidget* CreateListView(QWidget& dialog)
{
    auto* list = new QTreeView(&dialog);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    // Lets the view measure one row and reuse its height; every row shown must then really be
    // equally high.
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->header()->setSectionsMovable(false);
    return list;
}

QWidget* CreateControl(const DialogControl& control, QWidget& dialog)
{
    const QString text = QString::fromStdString(control.Text);
    switch (control.Kind) {
    case EDialogControl::Label: return CreateLabel(control, text, dialog);
    case EDialogControl::Picture: return CreatePicture(control, dialog);
    case EDialogControl::GroupBox: return CreateGroupBox(text, dialog);
    case EDialogControl::Edit: return new QLineEdit(text, &dialog);
    case EDialogControl::Button: return CreateButton(control, text, dialog);
    case EDialogControl::CheckBox: return new QCheckBox(text, &dialog);
    case EDialogControl::ComboBox: return new QComboBox(&dialog);
    case EDialogControl::ListView: return CreateListView(dialog);
    }
    return nullptr;
}

QRect ControlGeometry(const DialogControl& control, const QWidget& widget, const QSize& baseUnits)
{
    const QRect rect = MapDialogRect(QRect(control.X, control.Y, control.Width, control.Height), baseUnits);
    switch (control.Kind) {
    // The label's size hint follows its pixmap, so the template's width and height play no part.
    case EDialogControl::Picture: return {rect.topLeft(), widget.sizeHint()};
    // The template gives a combo box the height of its open list.
    case EDialogControl::ComboBox: return {rect.topLeft(), QSize(rect.width(), widget.sizeHint().height())};
    default: return rect;
    }
}

bool TakesInput(EDialogControl kind)
{
    return kind == EDialogControl::Edit || kind == EDialogControl::ComboBox || kind == EDialogControl::ListView;
}

// What a screen reader calls a box the player types into or chooses from:
// the label placed just before it, else the title of the group around it.
QString InputName(const DialogTemplate& dialogTemplate, std::size_t index)
{
    const DialogControl& input = dialogTemplate.Controls[index];
    // Just before means the previous entry in the template, not the nearest label on screen. The
    // '&' that marks a shortcut letter is dropped: "&Name:" is announced as "Name:".
    if (index > 0 && dialogTemplate.Controls[index - 1].Kind == EDialogControl::Label)
        return QString::fromStdString(dialogTemplate.Controls[index - 1].Text).remove(QLatin1Char('&'));
    const QRect area(input.X, input.Y, input.Width, input.Height);
    // Only the input's top left corner has to lie in the group, and the first such group in
    // template order wins. Both rectangles are in dialog units, so nothing needs converting.
    for (const DialogControl& group : dialogTemplate.Controls)
        if (group.Kind == EDialogControl::GroupBox
            && QRect(group.X, group.Y, group.Width, group.Height).contains(area.topLeft()))
            return QString::fromStdString(group.Text).trimmed();
    return {};
}

void CopyProperty(const QWidget& from, QWidget& to, const char* name)
{
    const QVariant value = from.property(name);
    // Setting a property the target's class doesn't declare would just add a dynamic one, so it is
    // skipped: "wordWrap" goes from label to label but not to a push button.
    if (value.isValid() && to.metaObject()->indexOfProperty(name) >= 0)
        to.setProperty(name, value);
}

} // namespace

QFont DialogFont()
{
    QFont font(QStringLiteral("DejaVu Sans"), 8);
    // Steers the font substitution towards another sans when the named family isn't installed.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QSize DialogBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Halves after adding one to round the average of 52 letters in integers: an advance of 390
    // gives 390 / 26 = 15, then 16 / 2 = 8, for an average of 7.5.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect MapDialogRect(const QRect& units, const QSize& baseUnits)
{
    const int left = MulDiv(units.x(), baseUnits.width(), 4);
    const int top = MulDiv(units.y(), baseUnits.height(), 8);
    // The far edge is converted and the width is what lies between. With a base width of 7, x 1
    // and width 2 give edges 2 and 5, and a neighbour at x 3 starts at 5 too; converting the width
    // by itself would give 4 and overlap it.
    const int right = MulDiv(units.x() + units.width(), baseUnits.width(), 4);
    const int bottom = MulDiv(units.y() + units.height(), baseUnits.height(), 8);
    return {left, top, right - left, bottom - top};
}

void CreateDialogControls(QWidget& dialog, const DialogTemplate& dialogTemplate)
{
    dialog.setWindowTitle(QString::fromStdString(dialogTemplate.Caption));
    // Must come before the base units and the controls: the units are measured from this font, and
    // the children inherit it for their size hints.
    dialog.setFont(DialogFont());
    const QSize baseUnits = DialogBaseUnits(dialog.font());
    dialog.setFixedSize(MapDialogRect(QRect(0, 0, dialogTemplate.Width, dialogTemplate.Height), baseUnits).size());
    for (std::size_t index = 0; index < dialogTemplate.Controls.size(); ++index) {
        const DialogControl& control = dialogTemplate.Controls[index];
        QWidget* widget = CreateControl(control, dialog);
        if (TakesInput(control.Kind)) {
            widget->setAccessibleName(InputName(dialogTemplate, index));
            // On Linux Qt names a combo box by its choice; the description
            // carries what it chooses.
            if (control.Kind == EDialogControl::ComboBox)
                widget->setAccessibleDescription(widget->accessibleName());
        }
        widget->setProperty(kIdProperty, control.Id);
        widget->setProperty(kStyleProperty, control.Style);
        widget->setGeometry(ControlGeometry(control, *widget, baseUnits));
    }
}

QWidget* GetDlgItem(const QWidget& dialog, int id)
{
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // An untagged widget gives an invalid value, which would convert to 0 and pass for id 0
        // without the validity test. When several children share an id, the first one found is
        // returned.
        const QVariant value = child->property(kIdProperty);
        if (value.isValid() && value.toInt() == id)
            return child;
    }
    return nullptr;
}

void SetDlgCtrlID(QWidget& control, int id)
{
    control.setProperty(kIdProperty, id);
}

uint32_t DialogItemStyle(const QWidget& control)
{
    return control.property(kStyleProperty).toUInt();
}

bool SubclassDlgItem(QWidget& control, QWidget& dialog, int id)
{
    QWidget* placeholder = GetDlgItem(dialog, id);
    // A control that already holds the id can't replace itself, as it would be deleted below.
    if (!placeholder || placeholder == &control)
        return false;
    // Comes before the geometry, which is relative to the dialog. Reparenting also hides the
    // control, hence the setVisible further down.
    control.setParent(&dialog);
    control.setGeometry(placeholder->geometry());
    for (const char* name : {"text", "alignment", "wordWrap", "default"})
        CopyProperty(*placeholder, control, name);
    if (!placeholder->accessibleName().isEmpty())
        control.setAccessibleName(placeholder->accessibleName());
    control.setProperty(kIdProperty, id);
    control.setProperty(kStyleProperty, placeholder->property(kStyleProperty));
    // Stacking and tab order are set relative to the placeholder, so both must be done while it
    // still exists; its deletion then leaves the control in its spot.
    control.stackUnder(placeholder);
    QWidget::setTabOrder(placeholder, &control);
    // Asks for isHidden rather than isVisible, because no child counts as visible while the dialog
    // itself isn't shown yet.
    control.setVisible(!placeholder->isHidden());
    // Pointers that GetDlgItem returned earlier for this id dangle from here on.
    delete placeholder;
    return true;
}
