#pragma once

#include "controls/CSkinButton.h"
#include "dialogs/CBackgroundDialog.h"

class QLineEdit;
class QString;

// Asks for the name of the player whose game just ended. The edit box
// starts with `name` and, on OK only, is copied back into it; any name is
// accepted, an empty one too.
class CPlayerNameDialog : public CBackgroundDialog
{
    Q_OBJECT

public:
    CPlayerNameDialog(QString& name, const QBrush* background, int language, QWidget* parent = nullptr);

    QLineEdit& NameEdit() const { return *Edit; }

    void accept() override;

private:
    QString& Name;
    CSkinButton OkButton;
    CSkinButton CancelButton;
    QLineEdit* Edit;
};
