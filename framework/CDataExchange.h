// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// Moves values between a dialog's controls and the fields they edit: into
// the controls when the dialog is set up, back into the fields when its data
// is saved. A value the controls refuse stops the saving there: the standard
// message names what is wanted, the control takes the focus, the field keeps
// its value and nothing after it is stored.
class CDataExchange
{
public:
    CDataExchange(QWidget& dialog, bool saveAndValidate);

    bool SaveAndValidate() const { return Saving; }
    bool Failed() const { return HasFailed; }

    // A check box: ticked is 1, clear is 0.
    void Check(int id, int32_t& value);
    // An edit box holding an unsigned decimal number within [min, max].
    void UnsignedInRange(int id, uint32_t& value, uint32_t min, uint32_t max);

    // The framework's message for a number outside [min, max] or no number.
    static QString RangeMessage(uint32_t min, uint32_t max);

private:
    QWidget* Control(int id) const;
    void Fail(QWidget& control, const QString& message);

    QWidget& Dialog;
    const bool Saving;
    bool HasFailed = false;
};
