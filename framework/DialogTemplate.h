// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The kinds of control a dialog template places.
enum class EDialogControl { Label, Picture, GroupBox, Edit, Button, CheckBox, ComboBox, ListView };

// Style bits of a template's control; a control without bits is a
// left-aligned text, a plain push button, a single-line edit box.
namespace ControlStyle {
constexpr uint32_t Center = 1u << 0;      // text centred across the control
constexpr uint32_t Right = 1u << 1;       // text against the right edge
constexpr uint32_t CenterImage = 1u << 2; // text centred from top to bottom
constexpr uint32_t OwnerDraw = 1u << 3;   // a button its host replaces by a control that paints itself
constexpr uint32_t Report = 1u << 4;      // a list view with columns and a header
constexpr uint32_t DefaultButton = 1u << 5;
} // namespace ControlStyle

// The id of a control that the code never looks up.
constexpr int kStaticControlId = -1;

// One control of a template. Position and size are in dialog units; a
// picture takes the size of its bitmap.
struct DialogControl
{
    int Id;
    EDialogControl Kind;
    std::string Text; // UTF-8
    int X;
    int Y;
    int Width;
    int Height;
    uint32_t Style = 0;
    int Bitmap = 0; // the picture's bitmap id
};

// A dialog laid out in dialog units of its font: the client area's size and
// the controls in creation order, which is also their tab order.
struct DialogTemplate
{
    int Id;
    std::string Caption; // UTF-8
    int Width;
    int Height;
    std::vector<DialogControl> Controls;
};
