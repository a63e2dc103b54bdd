// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QString>

#include <functional>

// While it lives, the framework's standard messages (ShowMessage) go to it:
// the main window shows them in a message box, a test records them. The
// newest living handler gets them; when it ends, the one before takes over.
class CMessageHandler
{
public:
    using ShowFunction = std::function<void(const QString& text)>;

    explicit CMessageHandler(ShowFunction show);
    ~CMessageHandler();
    CMessageHandler(const CMessageHandler&) = delete;
    CMessageHandler& operator=(const CMessageHandler&) = delete;

    // The newest living handler; null while there is none.
    static const CMessageHandler* Newest();
    void Show(const QString& text) const { Shower(text); }

private:
    const ShowFunction Shower;
};
