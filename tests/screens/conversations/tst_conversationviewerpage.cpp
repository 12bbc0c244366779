/*
 * Loads the viewer's page through PageHarness against the sandbox and works it as a user would, by
 * pressing, typing, scrolling and going back. Items are found by object name and compared with the
 * models of the controller that the page itself exposes, so the tests hold no copy of the data.
 * Answers come from another process and items are built later than the data behind them, so each
 * step waits with QTRY for what the next one needs.
 */
#include "appscreens.h"
#include "pageharness.h"
#include "sandboxprocess.h"
#include "screenregistry.h"
#include "viewerrig.h"

#include <algorithm>

namespace {

// Read from the registry, so the tests load the page the app registers for this screen. The lookup
// runs before main(), and so before there is an application object.
const QString PAGE = AppScreens::registry().pageFor(ScreenRegistry::CHAT_VIEWER).toString();

} // namespace

// The conversation viewer drawn offscreen against the sandbox's phone shop: both panels with the
// long conversation and its pictures, kept as screenshots at a small and a large phone.
class ConversationViewerPageTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    // No test here sets a fault, so putting the data back is enough to separate them.
    void init() { m_sandbox.restoreDemoData(); }

    void bothPanelsAreDrawnAndReadable_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("360x640") << QSize(360, 640);
        QTest::newRow("412x915") << QSize(412, 915);
    }

    void bothPanelsAreDrawnAndReadable()
    {
        QFETCH(QSize, size);
        // Puts the size into each screenshot's name, for example _360x640, so the second data row
        // does not overwrite the first one's pictures.
        const QString suffix = QStringLiteral("_%1x%2").arg(size.width()).arg(size.height());
        ViewerRig rig(m_sandbox.settings());
        // Declared after the rig, so it is destroyed first, while the rig it was given still
        // exists. Keep this order.
        PageHarness page(rig, PAGE, size);
        QVERIFY(page.page());
        auto *screen = page.page()->property("controller").value<ConversationViewerController *>();
        QVERIFY(screen);
        QTRY_VERIFY(page.find("contactRow0"));
        QVERIFY(page.find("showMoreContacts")->isVisible() == screen->contacts()->hasMore());
        QVERIFY(!page.find("switchStateLine")->property("text").toString().isEmpty());
        VERIFY_ACCESSIBLE(page);
        page.screenshot(QStringLiteral("conversations_contacts") + suffix);
        VERIFY_EVERY_SIZE(page, "conversations_contacts");

        auto *contactsFlick = page.find<QQuickItem>(QStringLiteral("contactsFlick"));
        // Scrolls down by one view height for the second picture.
        contactsFlick->setProperty("contentY", contactsFlick->height());
        page.screenshot(QStringLiteral("conversations_contacts_scrolled") + suffix);
        // Goes back to originY and not to 0, because the origin of a list view can move as its
        // rows are built.
        contactsFlick->setProperty("contentY", contactsFlick->property("originY"));

        QVERIFY(page.pressAccessibly(QStringLiteral("contactRow0")));
        QTRY_VERIFY(page.find("messagesPanel")->isVisible());
        // The page's controller is passed in, since it is the one whose remaining batches have to
        // be drawn. Only then can the list come to rest at its end, which is checked below.
        rig.drawAll(screen);
        QTRY_VERIFY(screen->pictures()->downloadsStarted() > 0);
        QTRY_VERIFY(page.find("bubble0"));
        auto *list = page.find<QQuickItem>(QStringLiteral("messagesList"));
        QTRY_VERIFY(list->property("atYEnd").toBool());
        QVERIFY(page.settle());
        VERIFY_ACCESSIBLE(page);
        page.screenshot(QStringLiteral("conversations_messages") + suffix);
        VERIFY_EVERY_SIZE(page, "conversations_messages");

        // Up the conversation to a picture, then open it.
        int pictureRow = -1;
        const auto roles = screen->messages()->roleNames();
        // Searches from the newest message upwards, so the picture found is the one nearest to
        // where the list already stands.
        for (int row = screen->messages()->rowCount() - 1; row >= 0 && pictureRow < 0; --row) {
            if (!screen->messages()->data(screen->messages()->index(row), roles.key("imageUrl")).toString().isEmpty())
                pictureRow = row;
        }
        QVERIFY(pictureRow >= 0);
        // The 1 is ListView.Center. Bringing the row into the middle also gets its bubble built,
        // and a bubble has to exist before it can be pressed.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, pictureRow), Q_ARG(int, 1));
        const QString address
            = screen->messages()->data(screen->messages()->index(pictureRow), roles.key("imageUrl")).toString();
        // The viewer does not open on a picture that is still downloading, so the press below has
        // to wait for this.
        QTRY_VERIFY(screen->pictures()->has(address));
        QVERIFY(page.settle());
        page.screenshot(QStringLiteral("conversations_messages_picture") + suffix);
        QVERIFY(page.pressAccessibly(QStringLiteral("bubblePicture") + QString::number(pictureRow)));
        QTRY_VERIFY(page.find("pictureViewer")->isVisible());
        page.screenshot(QStringLiteral("conversations_picture_viewer") + suffix);
        VERIFY_EVERY_SIZE(page, "conversations_picture_viewer");
        VERIFY_ACCESSIBLE(page);

        rig.transition.deliver_back_request();
        QTRY_VERIFY(!page.find("pictureViewer")->isVisible());
        rig.transition.deliver_back_request();
        QTRY_VERIFY(page.find("contactsPanel")->isVisible());
    }

    // Only the rows near the view are built: the last of the first page waits until the list is
    // scrolled to it, and is then built and readable like the first, the first's item reused.
    void rowsFarBelowAreBuiltWhenScrolledTo()
    {
        ViewerRig rig(m_sandbox.settings());
        PageHarness page(rig, PAGE, { 360, 640 });
        auto *screen = page.page()->property("controller").value<ConversationViewerController *>();
        QTRY_VERIFY(page.find("contactRow0"));
        const int last = screen->contacts()->rowCount() - 1;
        // The list must be clearly longer than the view, or the last row would be built from the
        // start and the check that it is missing would fail.
        QVERIFY(last > 20);
        QVERIFY(page.settle());
        const QString lastRow = QStringLiteral("contactRow%1").arg(last);
        // Finding nothing means that the item does not exist yet, not that it is hidden.
        QVERIFY(!page.find(lastRow));
        QVERIFY(page.find("contactRow0"));

        QVERIFY(QMetaObject::invokeMethod(page.find("contactsFlick"), "positionViewAtEnd"));
        QTRY_VERIFY(page.find(lastRow));
        QVERIFY(page.settle());
        // Rows scrolled away are reused, not kept: the list holds far fewer than its page.
        const auto *content = page.find("contactsFlick")->property("contentItem").value<QQuickItem *>();
        // The content item can hold other children besides the rows, so they are counted by object
        // name.
        const auto built = std::count_if(content->childItems().cbegin(),
            content->childItems().cend(),
            [](QQuickItem *item) { return item->objectName().startsWith(QStringLiteral("contactRow")); });
        // With 50 rows last is 49 and last / 2 is 24, so at most 23 row items may exist. The count
        // is printed if there are more.
        QVERIFY2(built < last / 2, qPrintable(QString::number(built)));
        QVERIFY(page.find("showMoreContacts")->isVisible() == screen->contacts()->hasMore());
        VERIFY_ACCESSIBLE(page);
    }

    // A customer is found by the digits of its id in either script, keeps its number in the whole
    // list, and opens as itself; the attraction message steps aside while the search shows, and the
    // list is back where it was once the search is cleared.
    void aSearchFindsACustomerByItsNumber()
    {
        ViewerRig rig(m_sandbox.settings());
        PageHarness page(rig, PAGE, { 360, 640 });
        auto *screen = page.page()->property("controller").value<ConversationViewerController *>();
        QTRY_VERIFY(page.find("contactRow0"));
        // The search becomes ready separately from the list, so a visible first row is not enough
        // to start typing.
        QTRY_VERIFY(screen->contactSearch()->ready());
        const int customers = screen->contacts()->totalCount();
        const int titleRole = screen->contacts()->roleNames().key("title");
        const int idRole = screen->contacts()->roleNames().key("customerId");
        int position = -1;
        for (int row = 0; row < screen->contacts()->rowCount() && position < 0; ++row) {
            if (screen->contacts()->data(screen->contacts()->index(row), idRole) == QStringLiteral("967730000032"))
                position = row;
        }
        QVERIFY(position >= 0);
        // Taken before the search, while the row stands at its place in the whole list. The same
        // title on the only result shows that the customer was not numbered again.
        const QString title = screen->contacts()->data(screen->contacts()->index(position), titleRole).toString();
        QVERIFY(page.find("attractionInput")->isVisible());
        auto *flick = page.find("contactsFlick");
        // Scrolled on to the field, under the attraction message.
        auto *content = flick->property("contentItem").value<QQuickItem *>();
        // The field's top in the list's own coordinates, less 10 so that a little space stays
        // above it.
        const qreal place
            = page.find<QQuickItem>(QStringLiteral("contactSearch"))->mapToItem(content, QPointF()).y() - 10;
        // The list has to be really scrolled away from its start, or finding it at the same place
        // at the end would prove nothing.
        QVERIFY(place > flick->property("originY").toReal());
        flick->setProperty("contentY", place);

        QVERIFY(page.click("searchInput"));
        QTRY_VERIFY(page.find("searchInput")->hasActiveFocus());
        // These are the Arabic-Indic digits of 730000032, the end of 967730000032, so the match
        // must work across scripts and without the leading 967.
        page.type(QStringLiteral("٧٣٠٠٠٠٠٣٢"));
        QTRY_COMPARE(screen->contacts()->totalCount(), 1);
        QCOMPARE(screen->contacts()->data(screen->contacts()->index(0), titleRole).toString(), title);
        QVERIFY(!page.find("attractionInput")->isVisible());
        QCOMPARE(page.accessibleName("searchInput"), QStringLiteral("ابحث في العملاء ومحادثاتهم"));
        VERIFY_EVERY_SIZE(page, "conversations_search");
        VERIFY_ACCESSIBLE(page);

        QVERIFY(page.pressAccessibly("contactRow0"));
        QTRY_VERIFY(page.find("messagesPanel")->isVisible());
        // The pressed row is row 0 of the results but stood at another position's number in the
        // whole list, so the customer is checked by id.
        QCOMPARE(screen->openCustomer(), QStringLiteral("967730000032"));
        screen->goBack();
        QTRY_VERIFY(page.find("contactsPanel")->isVisible());
        QVERIFY(page.pressAccessibly("searchClear"));
        // Checked without waiting: clearing the search brings the whole list back at once.
        QCOMPARE(screen->contacts()->totalCount(), customers);
        QVERIFY(page.find("attractionInput")->isVisible());
        QCOMPARE(flick->property("contentY").toReal(), place);
    }
};

QTEST_MAIN(ConversationViewerPageTest)
#include "tst_conversationviewerpage.moc"
