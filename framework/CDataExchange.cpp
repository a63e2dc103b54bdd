// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CDataExchange.h"

#include "framework/DialogLayout.h"
#include "framework/InterfaceLanguage.h"
#include "framework/Messages.h"
#include "resources/ResourceIds.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <optional>

namespace {

// Digits only, blanks around them allowed; a sign, anything else or a value
// beyond 32 bits is no unsigned number.
std::optional<uint32_t> ParseUnsigned(const QString& text)
{
    const QString digits = text.trimmed();
    // The empty test is needed because all_of is true for an empty range; the limit of 128 drops
    // digits of other scripts, which isDigit accepts.
    if (digits.isEmpty()
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return std::nullopt;
    bool ok = false;
    // Overflow shows only in ok: 4294967295 passes, 4294967296 doesn't.
    const uint value = digits.toUInt(&ok);
    return ok ? std::optional<uint32_t>(value) : std::nullopt;
}

} // namespace

CDataExchange::CDataExchange(QWidget& dialog, bool saveAndValidate) : Dialog(dialog), Saving(saveAndValidate) {}

QString CDataExchange::RangeMessage(uint32_t min, uint32_t max)
{
    return LoadMessage(StringId::IntegerRange).arg(min).arg(max);
}

QWidget* CDataExchange::Control(int id) const
{
    // After a failure every lookup gives null, so later Check and UnsignedInRange calls return at
    // once and leave their fields alone.
    return HasFailed ? nullptr : GetDlgItem(Dialog, id);
}

void CDataExchange::Check(int id, int32_t& value)
{
    auto* box = qobject_cast<QCheckBox*>(Control(id));
    if (!box)
        return;
    if (Saving)
        value = box->isChecked() ? 1 : 0;
    else
        box->setChecked(value != 0);
}

void CDataExchange::UnsignedInRange(int id, uint32_t& value, uint32_t min, uint32_t max)
{
    auto* edit = qobject_cast<QLineEdit*>(Control(id));
    if (!edit)
        return;
    if (!Saving) {
        edit->setText(QString::number(value));
        return;
    }
    const std::optional<uint32_t> number = ParseUnsigned(edit->text());
    // Both bounds are allowed: with 5 to 10, 5 and 10 pass while 4, 11 and blank text fail. The
    // field is assigned only after this test.
    if (!number || *number < min || *number > max) {
        Fail(*edit, RangeMessage(min, max));
        return;
    }
    value = *number;
}

void CDataExchange::Fail(QWidget& control, const QString& message)
{
    HasFailed = true;
    ShowMessage(message);
    // Focus and selection together let the next typed digit replace the refused text.
    control.setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(&control))
        edit->selectAll();
}
