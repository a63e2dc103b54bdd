#pragma once

// Qt's own texts (standard buttons, file dialogs, context menus) in the
// interface language: Qt's Russian translation for language 0, Qt's built-in
// English for every other language. Without the translation installed the
// texts stay English.
void SetQtLanguage(int language);
