// Helpers of VELMIRA's widget tests: a temporary working directory with the
// data files of the source tree, and the state of edit boxes; the Qt-free
// helpers are in velmira_data.h.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "tests/velmira/velmira_data.h"

namespace r717::test {

// Runs the test with a temporary working directory.
class WorkingDirectory {
public:
    WorkingDirectory() : saved_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~WorkingDirectory() { QDir::setCurrent(saved_); }
    QString Path() const { return dir_.path(); }
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile f(dir_.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Copies the data files of the source tree, all but `except`.
    void CopyDataFiles(const QString& except = {}) const {
        for (const char* name : {"r717_ol.dat", "r717_ov.dat", "r717_l.dat", "r717_v.dat"}) {
            if (except == name) continue;
            ASSERT_TRUE(QFile::copy(QString::fromStdString(SourceDataDir()) + "/" + name, dir_.filePath(name)))
                << name;
        }
    }

private:
    QTemporaryDir dir_;
    QString saved_;
};

inline bool IsReadOnly(QWidget* window, const char* edit) {
    auto* box = window->findChild<QLineEdit*>(edit);
    EXPECT_TRUE(box) << edit;
    return box && box->isReadOnly();
}

}  // namespace r717::test
