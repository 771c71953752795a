// The keyboard's focus seen on every control that can hold it, in the main window, its menu bar
// and the About window: a ring that stands out at least 3:1 on what it covers and on what is
// around it, at each scale of the screen (QT_SCALE_FACTOR 1, 1.5 or 2).
#include "doubles/game/banc.h"
#include "doubles/plateforme/bureausombre.h"
#include "plateforme/style.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QtMath>
#include <cmath>
#include <optional>

namespace {

// WCAG's contrast ratio of two colours, from 1 to 21.
double contraste(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        const auto lineaire = [](int v) {
            const double x = v / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineaire(qRed(c)) + 0.7152 * lineaire(qGreen(c))
            + 0.0722 * lineaire(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

constexpr double ContrasteMin = 3.0;

// What the focus drew, from two pictures of a control, without and with the focus.
struct Anneau
{
    // Whether each pixel of the pictures is of the ring.
    QList<QList<bool>> pixels;
    QRect cadre;
    qsizetype nombre = 0;

    bool contient(int x, int y) const
    {
        return y >= 0 && y < pixels.size() && x >= 0 && x < pixels[y].size() && pixels[y][x];
    }
};

// The largest of the pieces, each in one stretch of touching pixels, that the focus changed by
// at least 3:1; Fusion's own marks, such as a check box's outline, are smaller.
Anneau anneau(const QImage &sans, const QImage &avec)
{
    const QRect tout = avec.rect();
    const auto change
        = [&](QPoint p) { return contraste(avec.pixel(p), sans.pixel(p)) >= ContrasteMin; };
    QList<QList<bool>> vus(avec.height(), QList<bool>(avec.width(), false));
    QList<QPoint> plusGrand;
    for (int y = 0; y < avec.height(); ++y)
        for (int x = 0; x < avec.width(); ++x) {
            if (vus[y][x] || !change({x, y}))
                continue;
            QList<QPoint> morceau{{x, y}};
            vus[y][x] = true;
            for (qsizetype i = 0; i < morceau.size(); ++i)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint v = morceau[i] + QPoint(dx, dy);
                        if (tout.contains(v) && !vus[v.y()][v.x()] && change(v)) {
                            vus[v.y()][v.x()] = true;
                            morceau.append(v);
                        }
                    }
            if (morceau.size() > plusGrand.size())
                plusGrand = std::move(morceau);
        }
    Anneau a;
    a.pixels = QList<QList<bool>>(avec.height(), QList<bool>(avec.width(), false));
    for (const QPoint p : plusGrand) {
        a.pixels[p.y()][p.x()] = true;
        a.cadre |= QRect(p, QSize(1, 1));
    }
    a.nombre = plusGrand.size();
    return a;
}

// The lines across the four sides of the ring's frame that cross fewer than `epaisseur` pixels
// of the ring within twice that of the frame's edge: none, for a ring that goes all the way round,
// that thick. Twice: a ring of two colours leaves out the pixels of one where they look like what
// they cover.
int trousDesCotes(const Anneau &a, int epaisseur)
{
    const QRect c = a.cadre;
    int trous = 0;
    // From `depart`, `longueur` lines one `pas` apart, each read inwards along `dedans`.
    const auto cote = [&](QPoint depart, QPoint pas, int longueur, QPoint dedans) {
        for (int i = 0; i < longueur; ++i) {
            int pixels = 0;
            for (int j = 0; j < 2 * epaisseur; ++j) {
                const QPoint p = depart + i * pas + j * dedans;
                pixels += a.contient(p.x(), p.y());
            }
            trous += pixels < epaisseur;
        }
    };
    cote(c.topLeft(), {1, 0}, c.width(), {0, 1});
    cote(c.bottomLeft(), {1, 0}, c.width(), {0, -1});
    cote(c.topLeft(), {0, 1}, c.height(), {1, 0});
    cote(c.topRight(), {0, 1}, c.height(), {-1, 0});
    return trous;
}

// How the ring stands out on the pixels just beside it, as the focused control shows them: for
// each, the best contrast of the ring's pixels within `rayon` of it (a ring of two colours, as on
// a picture, stands out by whichever of them differs more), and the pixel where that is lowest.
std::pair<double, QPoint> pireVoisin(const Anneau &a, const QImage &avec, int rayon)
{
    const auto auBord = [&](QPoint q) {
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            if (a.contient(q.x() + d.x(), q.y() + d.y()))
                return true;
        return false;
    };
    std::pair<double, QPoint> pire{21.0, QPoint()};
    for (int y = 0; y < avec.height(); ++y)
        for (int x = 0; x < avec.width(); ++x) {
            if (a.contient(x, y) || !auBord({x, y}))
                continue;
            double meilleur = 1.0;
            for (int dy = -rayon; dy <= rayon; ++dy)
                for (int dx = -rayon; dx <= rayon; ++dx)
                    if (a.contient(x + dx, y + dy))
                        meilleur = qMax(meilleur,
                                        contraste(avec.pixel(x, y), avec.pixel(x + dx, y + dy)));
            if (meilleur < pire.first)
                pire = {meilleur, QPoint(x, y)};
        }
    return pire;
}

void taper(const QString &touches)
{
    for (const QString &touche : touches.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        QWidget *cible = QApplication::focusWidget();
        QVERIFY2(cible, qPrintable(touche));
        if (touche == QLatin1String("Alt")) {
            QTest::keyPress(cible, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(cible, Qt::Key_Alt, Qt::NoModifier);
        } else if (touche == QLatin1String("Tab")) {
            QTest::keyClick(cible, Qt::Key_Tab);
        } else if (touche == QLatin1String("Maj+Tab")) {
            QTest::keyClick(cible, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (touche == QLatin1String("F6")) {
            QTest::keyClick(cible, Qt::Key_F6);
        } else if (touche == QLatin1String("F10")) {
            QTest::keyClick(cible, Qt::Key_F10);
        } else {
            QFAIL(qPrintable(QStringLiteral("no key named ") + touche));
        }
    }
}

} // namespace

class TestFocusVisible : public QObject
{
    Q_OBJECT
private slots:
    // The program's own style, as main() sets it.
    void initTestCase() { QApplication::setStyle(style::creer()); }
    void cleanup();
    void anneauQuiSeVoit_data();
    void anneauQuiSeVoit();
};

void TestFocusVisible::cleanup()
{
    // The About window outlives the main window that opened it.
    while (QWidget *about = aboutOuverte())
        about->close();
}

void TestFocusVisible::anneauQuiSeVoit_data()
{
    // The control, in the main window or in the About window opened from its menu; the keys
    // that take the focus away from it, then those that give it the focus, as a player would; and
    // whether the desktop is dark, where the colours the design does not give are not the usual
    // ones.
    QTest::addColumn<bool>("apropos");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("sans");
    QTest::addColumn<QString>("avec");
    QTest::addColumn<bool>("sombre");
    QTest::newRow("Recommencer") << false << "BoutonNouvPartie"
                                 << "F6"
                                 << "F6" << false;
    QTest::newRow("Tricher") << false << "BoutonAide"
                             << ""
                             << "Tab" << false;
    QTest::newRow("Pause") << false << "Pause"
                           << ""
                           << "Tab, Tab" << false;
    QTest::newRow("Facile") << false << "Option1"
                            << ""
                            << "Maj+Tab" << false;
    QTest::newRow("menu Jeu par F10") << false << "barre de menus"
                                      << ""
                                      << "F10" << false;
    QTest::newRow("menu Jeu par Alt") << false << "barre de menus"
                                      << ""
                                      << "Alt" << false;
    QTest::newRow("menu Jeu par F10 depuis une carte") << false << "barre de menus"
                                                       << "F6"
                                                       << "F10" << false;
    // The About window opens with the focus on OK.
    QTest::newRow("OK") << true << "BTN_OK"
                        << "Tab"
                        << "Maj+Tab" << false;
    QTest::newRow("image") << true << "Picture2"
                           << ""
                           << "Tab" << false;
    QTest::newRow("Tricher, bureau sombre") << false << "BoutonAide"
                                            << ""
                                            << "Tab" << true;
    QTest::newRow("Pause, bureau sombre") << false << "Pause"
                                          << ""
                                          << "Tab, Tab" << true;
    QTest::newRow("menu Jeu, bureau sombre") << false << "barre de menus"
                                             << ""
                                             << "F10" << true;
}

void TestFocusVisible::anneauQuiSeVoit()
{
    QFETCH(bool, apropos);
    QFETCH(QString, controle);
    QFETCH(QString, sans);
    QFETCH(QString, avec);
    QFETCH(bool, sombre);
    std::optional<BureauSombre> bureau;
    if (sombre)
        bureau.emplace();
    Banc b;
    b.jeu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.jeu.get(), DelaiActivation));
    QWidget *fenetre = b.jeu.get();
    if (apropos) {
        b.jeu->findChild<QAction *>(QStringLiteral("MenuPoitAProp"))->trigger();
        fenetre = aboutOuverte();
        QVERIFY(fenetre);
        QVERIFY(QTest::qWaitForWindowActive(fenetre, DelaiActivation));
    }
    QWidget *w = controle == QLatin1String("barre de menus")
        ? b.jeu->menuBar()
        : fenetre->findChild<QWidget *>(controle);
    QVERIFY(w);

    taper(sans);
    QVERIFY(!w->hasFocus());
    const QImage imageSans = w->grab().toImage();
    taper(avec);
    QVERIFY2(w->hasFocus(), qPrintable(QApplication::focusWidget()->objectName()));
    const QImage imageAvec = w->grab().toImage();
    QCOMPARE(imageAvec.size(), imageSans.size());

    const Anneau a = anneau(imageSans, imageAvec);
    QVERIFY2(a.nombre > 0, "the focus changes nothing that can be seen");
    // Two pixels wide at a scale of 1, and as wide in the screen's own pixels at every scale.
    const qreal k = w->devicePixelRatioF();
    const int epaisseur = qFloor(2 * k);
    QVERIFY2(
        a.cadre.width() > 2 * epaisseur && a.cadre.height() > 2 * epaisseur,
        qPrintable(
            QStringLiteral("a ring of %1 x %2 pixels").arg(a.cadre.width()).arg(a.cadre.height())));
    const int trous = trousDesCotes(a, epaisseur);
    QVERIFY2(trous == 0,
             qPrintable(QStringLiteral("the ring in %1, %2, %3 x %4 is thin or open on %5 lines")
                            .arg(a.cadre.x())
                            .arg(a.cadre.y())
                            .arg(a.cadre.width())
                            .arg(a.cadre.height())
                            .arg(trous)));
    const auto [pire, ou] = pireVoisin(a, imageAvec, 2 * epaisseur + 1);
    QVERIFY2(pire >= ContrasteMin,
             qPrintable(QStringLiteral("%1:1 beside the ring at %2, %3")
                            .arg(pire, 0, 'f', 2)
                            .arg(ou.x())
                            .arg(ou.y())));
    // On the menu bar, the ring goes round the entry the keys chose.
    if (auto *barre = qobject_cast<QMenuBar *>(w)) {
        QVERIFY(barre->activeAction());
        QCOMPARE(barre->activeAction()->text(), QStringLiteral("&Jeu"));
        const QRect entree = barre->actionGeometry(barre->activeAction());
        const QRect enPixels(
            QPoint(qFloor(entree.left() * k), qFloor(entree.top() * k)),
            QPoint(qCeil((entree.right() + 1) * k) - 1, qCeil((entree.bottom() + 1) * k) - 1));
        QVERIFY2(enPixels.contains(a.cadre),
                 qPrintable(QStringLiteral("a ring from %1, %2 to %3, %4 for the entry's %5, %6 "
                                           "to %7, %8")
                                .arg(a.cadre.left())
                                .arg(a.cadre.top())
                                .arg(a.cadre.right())
                                .arg(a.cadre.bottom())
                                .arg(enPixels.left())
                                .arg(enPixels.top())
                                .arg(enPixels.right())
                                .arg(enPixels.bottom())));
    }
}

QTEST_MAIN(TestFocusVisible)
#include "tst_focus_visible.moc"
