// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/Messages.h"

#include "framework/CMessageHandler.h"

#include <QDebug>
#include <QString>

void ShowMessage(const QString& text)
{
    // The handler is looked up anew for each message, so no pointer to it is kept between calls.
    if (const CMessageHandler* handler = CMessageHandler::Newest())
        handler->Show(text);
    else
        qWarning().noquote() << text;
}
