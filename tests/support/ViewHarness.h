// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "framework/CClock.h"
#include "game/CGameRules.h"
#include "game/CZuvaltrinDoc.h"
#include "settings/CGameOptions.h"
#include "skins/CSkin.h"
#include "tests/support/BoardRecorder.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LoadedSkin.h"
#include "view/CZuvaltrinView.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// A board view as the main window builds it: the document, the settings,
// the built-in skin and the rules (whose events are written down), the view
// at the size of the window's full layout. The document's clock stands
// still unless another is given. Test fixtures derive from it.
class ViewHarness
{
public:
    // The client area, written here apart from the view's own constant, and
    // the board's corner in it.
    static constexpr QSize kClient{684, 570};
    static constexpr QPoint kOrigin{164, 56};

    explicit ViewHarness(const CClock* documentClock = nullptr) : document(documentClock ? *documentClock : clock)
    {
        view.SetRules(&rules);
        view.resize(kClient);
    }
    ViewHarness(const ViewHarness&) = delete;
    ViewHarness& operator=(const ViewHarness&) = delete;

    // Board cell (row, col) in the client area.
    static QRect CellRect(int row, int col) { return {kOrigin + QPoint(51 * col, 51 * row), QSize(50, 50)}; }

    FakeClock clock;
    CGameOptions options;
    CZuvaltrinDoc document;
    CSkin skin = LoadedSkin();
    CZuvaltrinView view{document, options, skin};
    BoardRecorder events;
    CGameRules rules{document, options, view, events};
};
