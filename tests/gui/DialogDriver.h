#pragma once
// Driving the modal dialogs that an action opens inside its own exec(): a step run on the first
// dialog of a type that comes up, and a file chosen in Qt's file dialog as a user types it.
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace quadlex::testing {

// Runs `step` on the first modal dialog of type D that comes up (polling, as it opens inside
// the action's own exec()).
template <class D>
inline void OnDialog(std::function<void(D&)> step)
{
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, step] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            step(*d);
        } else if (++*tries > 500) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
}

// Types `path` into a file dialog and presses its Save button, as a user would. The dialog lists
// folders in the background and may rewrite the name box when a listing arrives, so the
// target folder is listed first. A dialog still open after Save (it refused the name) is
// closed, so that a test fails instead of hanging.
inline bool ChooseFile(QFileDialog& d, const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    auto* model = d.findChild<QFileSystemModel*>();
    if (model) {
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        d.setDirectory(folder);
        for (int i = 0; i < 50 && !loaded.contains(QVariantList{folder}); ++i)
            loaded.wait(100);
    }
    auto* name = d.findChild<QLineEdit*>("fileNameEdit");
    if (!name)
        return false;
    name->setText(QFileInfo(path).fileName());
    QTest::keyClick(name, Qt::Key_Return);
    if (d.isVisible()) {
        d.reject();
        return false;
    }
    return true;
}

}  // namespace quadlex::testing
