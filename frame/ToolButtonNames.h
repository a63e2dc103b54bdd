#pragma once

#include <QString>

// The name of toolbar button `button` (0 New, 1 Open, 2 Save, 3 Undo,
// 4 the sound toggle, 5 About) in `language`, for screen readers.
QString ToolButtonName(int button, int language);
