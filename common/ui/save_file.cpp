/*
 * Writes a file through a temporary one that replaces the target only on commit, and turns a
 * failure into a sentence for the user. SaveWhole opens, lets the caller write and commits;
 * Failure picks the reason from the stage reached, the device's error and the state of the folder.
 * SaveWholeOrShow adds the message window.
 */
#include "common/ui/save_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "common/ui/app.h"

namespace r717::ui {

namespace {

// How far the save got when it failed: opening the file, producing its contents, or committing it.
enum class Stage { Open, Contents, Write };

// The reason a file could not be written, and what to do.
QString Failure(const QString& path, const QSaveFile& file, Stage stage) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    QString reason;
    // The tests run from the general to the particular: a missing folder would also fail the later
    // ones, so it has to be ruled out first to get the right reason.
    if (stage == Stage::Open) {
        if (!folder.exists())
            reason = QString("folder „%1” nie istnieje. Wybierz istniejący folder")
                         .arg(QDir::toNativeSeparators(folder.filePath()));
        else if (!folder.isDir())
            reason = QString("„%1” nie jest folderem. Wybierz folder").arg(QDir::toNativeSeparators(folder.filePath()));
        else if (info.isDir())
            reason = "pod tą nazwą jest folder. Wpisz nazwę pliku";
        else if (!folder.isWritable() || (info.exists() && !info.isWritable()))
            reason = "brak uprawnień do zapisu. Wybierz inny folder, na przykład Dokumenty";
        else
            reason = "nie można utworzyć pliku w tym folderze. Wybierz inny folder";
    } else if (file.error() == QFileDevice::WriteError || file.error() == QFileDevice::ResourceError) {
        reason = "zapis nie powiódł się (być może dysk jest pełny). Zwolnij miejsce na dysku albo wybierz inny folder";
    } else if (stage == Stage::Contents) {
        reason = "nie udało się przygotować jego zawartości. Spróbuj ponownie";
    } else {
        reason = "zapis nie powiódł się. Wybierz inny folder";
    }
    return QString("Nie zapisano pliku „%1”: %2.").arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

QString SaveWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return Failure(path, file, Stage::Open);
    // A device error counts as failure even when the callback returns true, since it may not have
    // checked its writes. The callback must leave the device open: QSaveFile does not allow
    // close().
    const bool made = write(file) && file.error() == QFileDevice::NoError;
    if (!made || !file.commit()) {
        // Built before cancelWriting, while the file still holds the error of the failed step.
        const QString message = Failure(path, file, made ? Stage::Write : Stage::Contents);
        file.cancelWriting();
        return message;
    }
    return {};
}

bool SaveWholeOrShow(QWidget* parent, const QString& path, const std::function<bool(QIODevice&)>& write) {
    const QString failure = SaveWhole(path, write);
    if (failure.isEmpty()) return true;
    ShowMessage(parent, failure);
    return false;
}

QString DocumentsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The empty path is tested first, because QDir takes it as the working directory, which would
    // pass exists().
    return folder.isEmpty() || !QDir(folder).exists() ? QDir::homePath() : folder;
}

}  // namespace r717::ui
