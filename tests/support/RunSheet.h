// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QTimer>

#include <functional>

// Runs a property sheet modally: `whileOpen` acts inside it once it is up,
// and a sheet still open after that is cancelled, with `stillOpen` telling
// so. Returns what DoModal returned.
template <typename Sheet>
int RunSheet(Sheet& sheet, const std::function<void(Sheet&)>& whileOpen, bool& stillOpen)
{
    QTimer::singleShot(0, &sheet, [&sheet, whileOpen, &stillOpen] {
        whileOpen(sheet);
        stillOpen = sheet.isVisible();
        if (stillOpen)
            sheet.reject();
    });
    return sheet.DoModal();
}
