// Files the programs write: whole or not at all, and a failure named with
// its reason.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>
#include <functional>

#include "common/ui/save_file.h"

namespace {

using r717::ui::SaveWhole;

QString Contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "(brak)";
    return QString::fromUtf8(file.readAll());
}

// Each case writes to `name` in a folder holding a file "plik" with
// "stara treść" and an empty folder "folder": the message (empty on
// success) and what is left at "plik" and at the path afterwards.
TEST(SaveWhole, WritesWholeOrNothingAndSaysWhy) {
    const auto writes = [](const char* text) {
        return [text](QIODevice& file) { return file.write(text) == qint64(qstrlen(text)); };
    };
    // Writes part of the contents and then cannot make the rest.
    const auto breaksOff = [](QIODevice& file) {
        file.write("połowa");
        return false;
    };
    const struct Case {
        const char* name;
        std::function<bool(QIODevice&)> write;
        const char* reason;  // nullptr: written
        const char* left;    // contents at the path afterwards
    } cases[] = {
        {"nowy.csv", writes("a;b\n1;2\n"), nullptr, "a;b\n1;2\n"},
        {"plik", writes("nowa treść"), nullptr, "nowa treść"},
        {"plik", breaksOff, "nie udało się przygotować jego zawartości", "stara treść"},
        {"nowy.pdf", breaksOff, "nie udało się przygotować jego zawartości", "(brak)"},
        {"brak/x.pdf", writes("x"), "folder „", "(brak)"},
        {"plik/x.png", writes("x"), "nie jest folderem", "(brak)"},
        {"folder", writes("x"), "pod tą nazwą jest folder", "(brak)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QFile old(dir.filePath("plik"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QString("stara treść").toUtf8());
        old.close();
        ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
        const QString path = dir.filePath(c.name);

        const QString message = SaveWhole(path, c.write);
        if (!c.reason) {
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        } else {
            EXPECT_TRUE(message.startsWith("Nie zapisano pliku „" + QDir::toNativeSeparators(path) + "”: "))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << message.toStdString();
        }
        if (QString(c.name) != "folder") {
            EXPECT_EQ(Contents(path), QString::fromUtf8(c.left));
        }
        if (QString(c.name) != "plik") {
            EXPECT_EQ(Contents(dir.filePath("plik")), "stara treść");
        }
        // No temporary file left beside them.
        QStringList expected{"folder", "plik"};
        if (!c.reason && QString(c.name) != "plik") expected << c.name;
        expected.sort();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), expected);
    }
}

}  // namespace
