/*
 * Drives the desktop platform's gallery picker through its public calls and signals, first as
 * constructed by default and then with the file dialog as its picture source. The tests find the
 * dialog among the application's top-level widgets, choose or reject in it, and read the outcome
 * from spies on the platform's signals. An empty picture list means nothing was picked, while an
 * unreadable file is told by a signal of its own. Because dialogs are looked up across the whole
 * application, one test's dialog must be gone before the next begins.
 */
#include "desktopplatform.h"
#include "testpictures.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

Platform::GalleryPickerOptions logoOptions()
{
    Platform::GalleryPickerOptions options;
    options.imageFormat = "jpg";
    options.maxWidth = 512;
    options.maxHeight = 512;
    return options;
}

// A closed dialog can stay among the top-level widgets until it is deleted, so hidden ones are
// left out of the count.
QList<QFileDialog *> openDialogs()
{
    QList<QFileDialog *> dialogs;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
            dialogs << dialog;
    return dialogs;
}

} // namespace

// On a desktop the merchant's picture comes from the system's file dialog and is shaped as a phone's pick;
// the tests and runs without a display keep the packaged sample, which asks nobody.
class DesktopPickerTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_folder.isValid()); }
    void cleanup()
    {
        for (QFileDialog *dialog : openDialogs())
            dialog->reject();
        QTRY_VERIFY(openDialogs().isEmpty());
    }

    void thePackagedSampleAsksNobody()
    {
        DesktopPlatform platform;
        QVERIFY(!platform.hasGalleryPicker());
        QSignalSpy picked(&platform, &Platform::galleryPickFinished);
        platform.openGalleryPicker();
        // wait() counts emissions made after it starts, so the answer must come once
        // openGalleryPicker() has returned.
        QVERIFY(picked.wait());
        QVERIFY(picked.constFirst().constFirst().value<QList<QByteArray>>().isEmpty());
        QVERIFY(openDialogs().isEmpty());
    }

    void aChosenPictureIsShapedAsAPhonesPick()
    {
        const QString path = m_folder.filePath(QStringLiteral("shop front.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TestPictures::encoded("PNG", Qt::darkMagenta, { 1600, 900 }));
        // Closing flushes the buffered bytes, so the picker reads a whole picture.
        file.close();

        DesktopPlatform platform(DesktopPlatform::PictureSource::FileDialog);
        QVERIFY(platform.hasGalleryPicker());
        platform.setGalleryPickerOptions(logoOptions());
        QSignalSpy picked(&platform, &Platform::galleryPickFinished);
        platform.openGalleryPicker();
        // A second press while the dialog is open does not stack another.
        platform.openGalleryPicker();
        QTRY_COMPARE(openDialogs().size(), 1);
        QFileDialog *dialog = openDialogs().constFirst();
        QVERIFY(dialog->nameFilters().join(' ').contains(QStringLiteral("*.png")));
        dialog->selectFile(path);
        // QFileDialog declares accept() protected; through QDialog it is public, and the virtual
        // call still reaches QFileDialog's own version.
        static_cast<QDialog *>(dialog)->accept();

        QVERIFY(picked.wait());
        const auto pictures = picked.constFirst().constFirst().value<QList<QByteArray>>();
        QCOMPARE(pictures.size(), 1);
        const QImage shaped = QImage::fromData(pictures.constFirst(), "JPG");
        // The limits are a box to fit in, not a shape to fill: 512 / 1600 = 0.32, and 900 * 0.32 =
        // 288, so the proportions stay.
        QCOMPARE(shaped.size(), QSize(512, 288));
    }

    void closingTheDialogPicksNothing()
    {
        DesktopPlatform platform(DesktopPlatform::PictureSource::FileDialog);
        QSignalSpy picked(&platform, &Platform::galleryPickFinished);
        QSignalSpy unreadable(&platform, &Platform::galleryPickUnreadable);
        platform.openGalleryPicker();
        QTRY_COMPARE(openDialogs().size(), 1);
        openDialogs().constFirst()->reject();
        // Polling the count accepts the signal whether it came inside reject() or later from the
        // event loop.
        QTRY_COMPARE(picked.count(), 1);
        QVERIFY(picked.constFirst().constFirst().value<QList<QByteArray>>().isEmpty());
        QCOMPARE(unreadable.count(), 0);
    }

    // A file gone, or not ours to read, between the choice and the reading.
    void aFileThatCannotBeReadIsUnreadable()
    {
        DesktopPlatform platform(DesktopPlatform::PictureSource::FileDialog);
        QSignalSpy picked(&platform, &Platform::galleryPickFinished);
        QSignalSpy unreadable(&platform, &Platform::galleryPickUnreadable);
        platform.deliverPictureFile(m_folder.filePath(QStringLiteral("gone.jpg")));
        QTRY_COMPARE(unreadable.count(), 1);
        QCOMPARE(picked.count(), 0);
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(DesktopPickerTest)
#include "tst_desktoppicker.moc"
