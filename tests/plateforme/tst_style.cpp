// The program's style draws as Fusion does, the icons it makes only when needed included.
#include "plateforme/style.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <memory>

// initTestCase installs the program's style on the application, which then owns it, and the tests
// compare its icons with those of a Fusion style created on the spot. iconesDeFusion asks the
// style directly for standard icons, while menusQuiNeTiennentPas takes the icon from a real menu
// bar. Both go through image, so what is compared is pixels.
class TestStyle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(style::creer()); }
    void iconesDeFusion_data();
    void iconesDeFusion();
    void menusQuiNeTiennentPas();
};

namespace {

// What an icon draws once it has been drawn: from Qt 6.8 on, Fusion's first 16-pixel drawing of
// its tool-bar extension arrow differs by a shade from all the later ones, its own icons' too.
QImage image(const QIcon &icone, int taille)
{
    icone.pixmap(taille);
    return icone.pixmap(taille).toImage();
}

} // namespace

void TestStyle::iconesDeFusion_data()
{
    QTest::addColumn<int>("quoi");
    QTest::addColumn<int>("taille");
    QTest::newRow("tool bar extension") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << 16;
    QTest::newRow("tool bar extension, large")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << 48;
    QTest::newRow("vertical tool bar extension")
        << int(QStyle::SP_ToolBarVerticalExtensionButton) << 16;
    QTest::newRow("information box") << int(QStyle::SP_MessageBoxInformation) << 32;
    QTest::newRow("title bar close") << int(QStyle::SP_TitleBarCloseButton) << 16;
}

void TestStyle::iconesDeFusion()
{
    QFETCH(int, quoi);
    QFETCH(int, taille);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto sp = QStyle::StandardPixmap(quoi);
    const QIcon attendue = fusion->standardIcon(sp);
    const QIcon icone = QApplication::style()->standardIcon(sp);
    // These questions come before the first call to image, so they are put to an icon that has not
    // been asked to draw yet.
    QCOMPARE(icone.isNull(), attendue.isNull());
    QCOMPARE(icone.availableSizes(), attendue.availableSizes());
    QCOMPARE(icone.actualSize(QSize(taille, taille)), attendue.actualSize(QSize(taille, taille)));
    QCOMPARE(image(icone, taille), image(attendue, taille));
    // A copy made before the first drawing draws the same.
    const QIcon copie = QApplication::style()->standardIcon(sp);
    // copie is a fresh icon, since icone has already been drawn, and it is copied before either is
    // drawn.
    const QIcon copieDeCopie = copie;
    QCOMPARE(image(copieDeCopie, taille), image(attendue, taille));
}

// Menus wider than their window: the menu bar's extension button shows Fusion's icon.
void TestStyle::menusQuiNeTiennentPas()
{
    QMainWindow fenetre;
    for (const char *titre : {"&Jeu", "&?", "Un menu assez long", "Un autre"})
        fenetre.menuBar()->addMenu(QString::fromUtf8(titre));
    // At 60 pixels wide the bar cannot hold the four titles, which makes its extension button
    // appear.
    fenetre.resize(60, 80);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QToolButton *extension = nullptr;
    // The extension button is an internal child of the menu bar, with no public accessor, so it is
    // looked for by type; it is visible only when menus do not fit.
    for (QToolButton *b : fenetre.menuBar()->findChildren<QToolButton *>())
        if (b->isVisible())
            extension = b;
    // Stops the test here if no button was found, before the pointer is used below.
    QVERIFY(extension);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QCOMPARE(image(extension->icon(), 16),
             image(fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton), 16));
}

QTEST_MAIN(TestStyle)
#include "tst_style.moc"
