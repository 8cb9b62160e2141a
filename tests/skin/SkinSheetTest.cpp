/*
 * Draws one QML sheet of specimens once, in initTestCase, and keeps both the living scene and its
 * picture. The tests look specimens up by object name, such as "NormalButtonSkin/up", take their
 * place from the scene and judge the pixels there. They change neither the scene nor the picture,
 * so their order does not matter, but initTestCase has to succeed first.
 */
#include "support/core/Testing.h"
#include "support/screen/Scene.h"
#include "support/screen/Screen.h"
#include "utils/SourceData.h"

#include <QFile>

namespace {

/// The stage in a desktop window.
constexpr qreal stageScale = 0.45;

// QColor ignores the alpha of a plain number, so six hex digits give an opaque colour.
const QColor pink(0xF71D7E), page(0xF4F5F7), white(Qt::white), black(Qt::black);

// The colour that a half transparent layer gives over an opaque ground, channel by channel. Pink
// F71D7E over page F4F5F7 gives red (247 + 244) / 2 = 245, green 137 and blue 186; the halves cut
// off by the division are well within the tolerance of isNear.
QColor halfOver(const QColor &top, const QColor &ground)
{
    return {(top.red() + ground.red()) / 2, (top.green() + ground.green()) / 2,
            (top.blue() + ground.blue()) / 2};
}

bool isNear(const QColor &a, const QColor &b)
{
    // The widest channel difference decides. White and page differ by 11 in red, so they still
    // count as different; a tolerance of 11 or more would make tests that tell them apart pass
    // wrongly.
    constexpr int tolerance = 6;
    return std::max({qAbs(a.red() - b.red()), qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())})
           <= tolerance;
}

// Searches depth first and returns the first match, so object names have to be unique on the sheet
// to be found reliably.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

/// Draws every skin in every state on one sheet, and reads the state rules off its pixels.
class SkinSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QFile sheet(QFINDTESTDATA("skin/SkinSheet.qml"));
        QVERIFY(sheet.open(QFile::ReadOnly));
        // QVERIFY above leaves the function if the sheet cannot be opened, so the scene is built
        // from real content. It has to settle before the picture is taken, as the tests read that
        // one picture.
        m_scene.emplace(sheet.readAll(), stageScale);
        settle();
        m_sheet = saveScreen(m_scene->window(), "skins");
    }

    void cleanupTestCase() { m_scene.reset(); }

    void statesShowTheirColours_data()
    {
        // The fill is expected at one point beside the label, the ink anywhere in the inner part
        // of the specimen.
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("ink");

        // A default-made QColor is invalid, and statesShowTheirColours skips the check for an
        // invalid colour.
        const QColor grey(0x898989), sunk(0x222326), any;
        QTest::newRow("NormalButtonSkin/up") << white << pink;
        QTest::newRow("NormalButtonSkin/down") << pink << white;
        QTest::newRow("AlertButtonSkinRight/down") << QColor(0xE5831A) << white;
        QTest::newRow("NormalWhiteButtonSkin/up") << white << grey;
        QTest::newRow("NormalWhiteButtonSkin/over") << page << any;
        QTest::newRow("NormalWhiteButtonSkin/down") << pink << white;
        // The ground here is not the page but CFD1D9, so the expected fill is E7E8EC.
        QTest::newRow("NormalAlphaButtonSkin/up") << halfOver(white, QColor(0xCFD1D9)) << grey;
        QTest::newRow("NormalAlphaButtonSkin/down") << white << pink;
        QTest::newRow("BroadcastingViewBottomButtonSkin/up") << any << white;
        QTest::newRow("BroadcastingViewBottomButtonSkin/down") << any << black;
        QTest::newRow("PrimaryButton/disabled") << halfOver(pink, page) << any;
        QTest::newRow("ButtonBarButtonSkinLeft/up") << pink << white;
        QTest::newRow("ButtonBarButtonSkinLeft/over") << white << pink;
        QTest::newRow("ButtonBarButtonSkinMiddle/down") << white << pink;
        QTest::newRow("ButtonBarButtonSkinMiddle/disabled") << halfOver(pink, page) << any;
        QTest::newRow("ButtonBarButtonSkinRight/upAndSelected") << white << pink;
        QTest::newRow("ButtonBarButtonSkinRight/disabledAndSelected") << halfOver(white, page) << any;
        QTest::newRow("ButtonBarButtonBroadcastingSkinLeft/over") << sunk << any;
        QTest::newRow("ButtonBarButtonBroadcastingSkinMiddle/upAndSelected") << sunk << any;
        QTest::newRow("ButtonBarButtonBroadcastingSkinRight/disabledAndSelected")
            << halfOver(sunk, black) << any;
        QTest::newRow("SimpleCheckBoxSkin/down") << QColor(0x9E9FA0) << any;
        QTest::newRow("SimpleCheckBoxSkin/downAndSelected") << any << pink;
        QTest::newRow("MyToggleSwitchSkin/disabledAndSelected") << any << pink;
        QTest::newRow("HSliderSkin/normal") << pink << any;
        QTest::newRow("MyPopupComponentSkin/normal") << white << any;
        QTest::newRow("MyPopupComponentSkin/disabled") << halfOver(white, black) << any;
        // When closed, the fill expected is the black ground behind the popup.
        QTest::newRow("MyPopupComponentSkin/closed") << black << any;
        QTest::newRow("MyPopupComponentSkin/disabledAndClosed") << black << any;
        QTest::newRow("ChattingSkinForMobile/disabled") << halfOver(QColor(0x202124), page) << any;
    }

    void statesShowTheirColours()
    {
        QFETCH(QColor, fill);
        QFETCH(QColor, ink);
        const QImage picture = pictureOf(QTest::currentDataTag());

        // A ninth of the width in and half way down lies beside the label rather than on it. In a
        // specimen 180 wide that is column 20.
        const QColor besideLabel = picture.pixelColor(picture.width() / 9, picture.height() / 2);
        QVERIFY2(!fill.isValid() || isNear(besideLabel, fill), qPrintable(besideLabel.name()));
        QVERIFY(!ink.isValid() || holds(picture, ink));
    }

    void someStatesLookAlike_data()
    {
        QTest::addColumn<QStringList>("states");

        // Each list begins with the state that the others are measured against.
        QTest::newRow("ImageButtonSkin") << QStringList{"up", "over", "down"};
        QTest::newRow("MyToggleSwitchSkin") << QStringList{"up", "over", "down", "disabled"};
        QTest::newRow("SimpleCheckBoxSkin") << QStringList{"upAndSelected", "disabledAndSelected"};
        // The room's strip changes only its gradient and its opacity: its caption keeps colour and weight.
        const QStringList sunk{"over", "down", "upAndSelected", "overAndSelected", "downAndSelected"};
        for (const char *position : {"Left", "Middle", "Right"})
            QTest::addRow("ButtonBarButtonBroadcastingSkin%s", position) << sunk;
    }

    void someStatesLookAlike()
    {
        QFETCH(QStringList, states);
        const QString skin = QTest::currentDataTag();
        // QImage compares size and every pixel exactly, without the tolerance of isNear, so the
        // specimens must also be cut to the same size. The first state is compared with itself,
        // which is harmless.
        for (const QString &state : states)
            QCOMPARE(pictureOf(skin + '/' + state), pictureOf(skin + '/' + states.first()));
    }

    void onlySelectedStatesShowTheMark()
    {
        // Both directions matter: the mark must be missing in the plain state and present in its
        // selected twin. Since holds leaves out the edges, a pink border would not count as a
        // mark.
        for (const QString skin :
             {"SimpleCheckBoxSkin", "MyToggleSwitchSkin", "TabbedViewNavigatorTabBarTabSkin"}) {
            for (const QString state : {"/up", "/over", "/down"}) {
                QVERIFY2(!holds(pictureOf(skin + state), pink), qPrintable(skin + state));
                QVERIFY2(holds(pictureOf(skin + state + "AndSelected"), pink), qPrintable(skin + state));
            }
        }
    }

    void segmentsDrawTheirWholeLookAndNothingMore()
    {
        // Nothing stands before a caption, also where a bar is wide: the fill shows up to it.
        for (const QString bar : {"sortBar", "kindBar"}) {
            for (const QQuickItem *segment : buttonsOf(findItem(m_scene->root(), bar))) {
                const auto *label = segment->property("labelDisplay").value<QQuickItem *>();
                const QRect area = segment->mapRectToScene(segment->boundingRect()).toRect();
                // Spans the middle half of the height, from a ninth of the width to two pixels
                // before the caption. A segment at 100 that is 180 wide, with its caption at 150,
                // is read from column 120 to 148. QRect includes both corners, hence the <= in the
                // loops.
                const QRect beforeLabel(
                    QPoint(area.left() + area.width() / 9, area.top() + area.height() / 4),
                    QPoint(int(label->mapToScene({}).x()) - 2, area.bottom() - area.height() / 4));
                // The reference comes from the area itself, so the test asks for an even fill
                // whatever the segment's state.
                const QColor fill = m_sheet.pixelColor(beforeLabel.topLeft());
                for (int y = beforeLabel.top(); y <= beforeLabel.bottom(); ++y) {
                    for (int x = beforeLabel.left(); x <= beforeLabel.right(); ++x)
                        QVERIFY2(isNear(m_sheet.pixelColor(x, y), fill),
                                 qPrintable(bar + ' ' + segment->property("text").toString()));
                }
            }
        }
        for (const QString position : {"Left", "Middle", "Right"}) {
            for (const QString state : {"up", "over", "down", "disabled", "upAndSelected", "overAndSelected",
                                        "downAndSelected", "disabledAndSelected"}) {
                const QString specimen = "ButtonBarButtonSkin" + position + '/' + state;
                // The names are put together from position and state, so the sheet must hold all
                // 24 combinations.
                const QVariantList rectangles =
                    findItem(m_scene->root(), specimen)->property("permanentRectangles").toList();
                QCOMPARE(rectangles.size(), 5);
                // isVisible also depends on the item's parents but not on opacity, so a faded
                // rectangle still counts as drawn.
                for (const QVariant &rectangle : rectangles)
                    QVERIFY2(rectangle.value<QQuickItem *>()->isVisible(), qPrintable(specimen));
            }
        }
    }

    void theTabsKeepTheirHeight()
    {
        const QQuickItem *bar = findItem(m_scene->root(), "tabBar");
        const QList<const QQuickItem *> tabs = buttonsOf(bar);
        QCOMPARE(tabs.size(), 5);
        // Item heights are in units of the stage, before stageScale shrinks them; on the picture a
        // tab is about 44 pixels high.
        for (const QQuickItem *tab : tabs)
            QCOMPARE(tab->height(), 98);
        QCOMPARE(bar->height(), 98);
    }

    void theIconSetNamesEmbeddedPictures()
    {
        // A wrong file name would still compile, so each constant is looked up among the embedded
        // resources.
        for (const QString &name :
             {SourceData::mainLiveBtn, SourceData::mainLiveBtnSelected, SourceData::mainVodBtn,
              SourceData::mainVodBtnSelected, SourceData::mainFavorBtn, SourceData::mainFavorBtnSelected,
              SourceData::mainCastBtn, SourceData::mainCastBtnSelected, SourceData::mainSetBtn,
              SourceData::mainSetBtnSelected, SourceData::menuItemBtn, SourceData::menuMypageBtn,
              SourceData::menuArrowBtn, SourceData::menuArrowBtnSelected, SourceData::logoGray,
              SourceData::playBtn, SourceData::webtoonBanner, SourceData::webtoonBannerAll})
            QVERIFY2(QFile::exists(":/pictures/" + name), qPrintable(name));
    }

private:
    // Cuts a specimen out of the finished picture. Scene coordinates serve as pixel positions, so
    // the picture must have one pixel for each unit of the scene, and the specimen must exist
    // because the item found is used at once.
    QImage pictureOf(const QString &specimen) const
    {
        const QQuickItem *item = findItem(m_scene->root(), specimen);
        return m_sheet.copy(item->mapRectToScene(item->boundingRect()).toRect());
    }

    /// Whether the colour occurs away from the top and bottom edges, where a border would be.
    static bool holds(const QImage &picture, const QColor &colour)
    {
        // In a picture of 200 by 80, rows 20 to 59 and columns 20 to 179 are searched.
        for (int y = picture.height() / 4; y < picture.height() * 3 / 4; ++y) {
            for (int x = picture.width() / 10; x < picture.width() * 9 / 10; ++x) {
                if (isNear(picture.pixelColor(x, y), colour))
                    return true;
            }
        }
        return false;
    }

    // Collects the buttons at any depth, parents before children and siblings in the order they
    // were added.
    static QList<const QQuickItem *> buttonsOf(const QQuickItem *bar)
    {
        QList<const QQuickItem *> buttons;
        // A std::function rather than auto, because the lambda has to call itself by name. The
        // button type is asked for by class name, which needs no private Qt header.
        const std::function<void(const QQuickItem *)> collect = [&](const QQuickItem *item) {
            if (item->inherits("QQuickAbstractButton"))
                buttons << item;
            for (const QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(bar);
        return buttons;
    }

    // Optional because it can be built only once the sheet's text has been read; it stays alive as
    // the tests still ask it for positions.
    std::optional<Scene> m_scene;
    // Taken once, so later changes to the scene would not show in it.
    QImage m_sheet;
};

QTEST_MAIN(SkinSheetTest)
#include "SkinSheetTest.moc"
