// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <cstdint>

class QFont;
class QRect;
class QSize;
class QWidget;
struct DialogTemplate;

// The font every dialog is laid out in: a sans close to 8-point
// "MS Sans Serif".
QFont DialogFont();

// The dialog font's base units: horizontally the rounded average width of
// the 52 Latin letters, vertically the font's height. A dialog unit is a
// quarter of the first and an eighth of the second.
QSize DialogBaseUnits(const QFont& font);

// A rectangle in dialog units in pixels; each edge is converted on its own,
// so controls side by side in units stay side by side in pixels.
QRect MapDialogRect(const QRect& units, const QSize& baseUnits);

// Gives `dialog` the caption, font, fixed client size and controls of
// `dialogTemplate`.
void CreateDialogControls(QWidget& dialog, const DialogTemplate& dialogTemplate);

// The control with `id` that CreateDialogControls placed; null if none.
QWidget* GetDlgItem(const QWidget& dialog, int id);
// Gives `control`, made by code rather than by a template, the id that
// GetDlgItem and SubclassDlgItem find it by.
void SetDlgCtrlID(QWidget& control, int id);
// The template's style bits of a placed control (0 for any other widget).
uint32_t DialogItemStyle(const QWidget& control);

// Puts `control` in the place of the template's control `id`: its geometry,
// text, alignment, id, style, stacking and tab order; the placeholder goes.
// False when the dialog has no such control.
bool SubclassDlgItem(QWidget& control, QWidget& dialog, int id);
