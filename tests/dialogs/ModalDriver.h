// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QApplication>
#include <QBasicTimer>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

// Answers the modal dialogs that a call opens, one step per dialog in the
// order they appear. A dialog beyond the steps is rejected and counted, so a
// test never hangs on a dialog it didn't expect.
class ModalDriver : public QObject
{
public:
    using Step = std::function<void(QDialog& dialog)>;

    explicit ModalDriver(std::vector<Step> steps) : Steps(std::move(steps)) { Poll.start(5, this); }

    // The captions of the dialogs met, in order.
    const QStringList& Captions() const { return Seen; }
    int Unexpected() const { return Extra; }

protected:
    void timerEvent(QTimerEvent*) override
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == Current || !dialog->isVisible())
            return;
        Current = dialog;
        Seen << dialog->windowTitle();
        if (Next < Steps.size()) {
            Steps[Next++](*dialog);
            return;
        }
        ++Extra;
        dialog->reject();
    }

private:
    std::vector<Step> Steps;
    size_t Next = 0;
    QPointer<QDialog> Current;
    QStringList Seen;
    int Extra = 0;
    QBasicTimer Poll;
};
