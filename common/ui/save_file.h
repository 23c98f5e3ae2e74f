// Writing a file the user asked for: whole or not at all, and a failure said
// in the user's words.
#pragma once

#include <QString>
#include <functional>

class QIODevice;
class QWidget;

namespace r717::ui {

// Writes the file at `path` through QSaveFile: `write` puts the contents on
// the device and returns false if it could not make them. The file appears
// only when all of it was written; a failure leaves nothing at the path (an
// existing file stays as it was). Returns an empty text, or the Polish
// message that names the file, the reason and what to do:
// "Nie zapisano pliku „…”: folder „…” nie istnieje. Wybierz istniejący folder."
QString SaveWhole(const QString& path, const std::function<bool(QIODevice&)>& write);
// SaveWhole with its failure shown as a message over `parent`; true when the
// file was written.
bool SaveWholeOrShow(QWidget* parent, const QString& path, const std::function<bool(QIODevice&)>& write);

// The folder a save dialog proposes: the user's documents folder, or the
// home folder where there is none (a documents folder never created would
// send the dialog to the working directory instead).
QString DocumentsFolder();

}  // namespace r717::ui
