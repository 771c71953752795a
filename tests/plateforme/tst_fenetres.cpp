// A window keeps its state and place whatever it is asked, and carries its icon at every size.
#include "plateforme/fenetres.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <sys/stat.h>
#include <unistd.h>

class TestFenetres : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void etatRefuse_data();
    void etatRefuse();
    void etatPermis();
    void icone_data();
    void icone();
    void iconeLueAChaqueUsage();
    void iconeAbimee_data();
    void iconeAbimee();

private:
    QTemporaryDir m_icones;
};

namespace {

// One colour a size, so that each picture of the icon tells where it came from.
QColor couleurDe(int taille)
{
    return QColor::fromHsv(taille % 360, 200, 200);
}

const QColor CouleurDessin(12, 34, 56);

// The file of one size of the icon "jeu" in the theme folder `d`.
QString fichierTaille(const QDir &d, int taille)
{
    return d.filePath(QStringLiteral("%1x%1/apps/jeu.png").arg(taille));
}

// That size drawn in one colour, its folder made.
bool dessiner(const QDir &d, int taille, const QColor &couleur)
{
    QImage image(taille, taille, QImage::Format_ARGB32);
    image.fill(couleur);
    return d.mkpath(QStringLiteral("%1x%1/apps").arg(taille))
        && image.save(fichierTaille(d, taille));
}

} // namespace

void TestFenetres::initTestCase()
{
    QVERIFY(m_icones.isValid());
    const QDir d(m_icones.path());
    for (int taille : {16, 32, 48, 256})
        QVERIFY(dessiner(d, taille, couleurDe(taille)));
    // The theme's vector drawing and what is not a size are left alone.
    QVERIFY(d.mkpath(QStringLiteral("scalable/apps")));
    QVERIFY(d.mkpath(QStringLiteral("autre/apps")));
}

void TestFenetres::etatRefuse_data()
{
    QTest::addColumn<Qt::WindowStates>("refuses");
    QTest::addColumn<Qt::WindowState>("demande");
    const Qt::WindowStates jeu = Qt::WindowMaximized | Qt::WindowFullScreen;
    const Qt::WindowStates apropos = jeu | Qt::WindowMinimized;
    QTest::newRow("fenêtre principale agrandie") << jeu << Qt::WindowMaximized;
    QTest::newRow("fenêtre principale plein écran") << jeu << Qt::WindowFullScreen;
    QTest::newRow("A propos agrandie") << apropos << Qt::WindowMaximized;
    QTest::newRow("A propos réduite") << apropos << Qt::WindowMinimized;
}

void TestFenetres::etatRefuse()
{
    QFETCH(Qt::WindowStates, refuses);
    QFETCH(Qt::WindowState, demande);
    QWidget fenetre;
    fenetres::refuserEtats(&fenetre, refuses);
    fenetre.setGeometry(40, 60, 300, 200);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    // Moved by the player since it opened: it comes back there, not to where it opened.
    fenetre.move(150, 90);
    QTRY_COMPARE(fenetre.pos(), QPoint(150, 90));
    QTest::qWait(0);
    const QRect avant = fenetre.geometry();

    fenetre.setWindowState(demande);
    QCOMPARE(fenetre.windowState() & refuses, Qt::WindowStates());
    QTRY_COMPARE(fenetre.geometry(), avant);
    // Still there once the window system has answered.
    QTest::qWait(50);
    QCOMPARE(fenetre.geometry(), avant);
    QCOMPARE(fenetre.windowState() & refuses, Qt::WindowStates());
}

void TestFenetres::etatPermis()
{
    // The main window may still be minimised.
    QWidget fenetre;
    fenetres::refuserEtats(&fenetre, Qt::WindowMaximized | Qt::WindowFullScreen);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    fenetre.setWindowState(Qt::WindowMinimized);
    QTest::qWait(0);
    QVERIFY(fenetre.windowState() & Qt::WindowMinimized);
}

void TestFenetres::icone_data()
{
    QTest::addColumn<bool>("avecDessin");
    QTest::newRow("le dessin du jeu en 32 px") << true;
    QTest::newRow("sans le dessin, l'icône installée") << false;
}

void TestFenetres::icone()
{
    QFETCH(bool, avecDessin);
    QPixmap dessin;
    if (avecDessin) {
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(CouleurDessin);
        dessin = QPixmap::fromImage(image);
    }
    const QIcon icone = fenetres::icone(m_icones.path(), QStringLiteral("jeu"), dessin);
    QList<int> tailles;
    for (const QSize &s : icone.availableSizes())
        tailles.append(s.width());
    std::sort(tailles.begin(), tailles.end());
    QCOMPARE(tailles, QList<int>({16, 32, 48, 256}));
    for (int taille : {16, 32, 48, 256}) {
        const QImage image = icone.pixmap(QSize(taille, taille), 1.0).toImage();
        QCOMPARE(image.size(), QSize(taille, taille));
        const QColor attendu = avecDessin && taille == 32 ? CouleurDessin : couleurDe(taille);
        QCOMPARE(image.pixel(taille / 2, taille / 2), attendu.rgb());
    }
}

void TestFenetres::iconeLueAChaqueUsage()
{
    // Nothing of the icon stays in memory but its files' names: a size asked for again shows what
    // its file holds now, and a file that is no picture is no size of the icon.
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QDir d(dossier.path());
    QVERIFY(dessiner(d, 16, Qt::red));
    QVERIFY(dessiner(d, 48, Qt::red));
    QVERIFY(d.mkpath(QStringLiteral("64x64/apps")));
    QFile abime(fichierTaille(d, 64));
    QVERIFY(abime.open(QIODevice::WriteOnly));
    abime.write("pas une image");
    abime.close();

    const QIcon icone = fenetres::icone(dossier.path(), QStringLiteral("jeu"), QPixmap());
    QCOMPARE(icone.availableSizes(), QList<QSize>({QSize(16, 16), QSize(48, 48)}));
    QCOMPARE(icone.pixmap(QSize(48, 48), 1.0).toImage().pixel(24, 24), QColor(Qt::red).rgb());
    QVERIFY(dessiner(d, 48, Qt::blue));
    QCOMPARE(icone.pixmap(QSize(48, 48), 1.0).toImage().pixel(24, 24), QColor(Qt::blue).rgb());
    // A size between two is the larger one made smaller.
    const QImage trenteDeux = icone.pixmap(QSize(32, 32), 1.0).toImage();
    QCOMPARE(trenteDeux.size(), QSize(32, 32));
    QCOMPARE(trenteDeux.pixel(16, 16), QColor(Qt::blue).rgb());
}

void TestFenetres::iconeAbimee_data()
{
    QTest::addColumn<QString>("cas");
    for (const char *cas :
         {"absent", "vide", "tube", "dossier", "pas une image", "lien vers un tube"})
        QTest::newRow(cas) << QString::fromUtf8(cas);
}

// Whatever stands in the place of one size's picture, the icon is made at once with the others,
// and that size is none of them.
void TestFenetres::iconeAbimee()
{
    QFETCH(QString, cas);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QDir d(dossier.path());
    QVERIFY(dessiner(d, 16, Qt::red));
    QVERIFY(d.mkpath(QStringLiteral("48x48/apps")));
    const QByteArray place = QFile::encodeName(fichierTaille(d, 48));
    const QByteArray tube = QFile::encodeName(d.filePath(QStringLiteral("tube")));
    if (cas == QLatin1String("vide") || cas == QLatin1String("pas une image")) {
        QFile f(QString::fromLocal8Bit(place));
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (cas == QLatin1String("pas une image"))
            f.write(QByteArray(4096, 'x'));
    } else if (cas == QLatin1String("tube")) {
        QCOMPARE(mkfifo(place.constData(), 0600), 0);
    } else if (cas == QLatin1String("dossier")) {
        QVERIFY(d.mkpath(QStringLiteral("48x48/apps/jeu.png")));
    } else if (cas == QLatin1String("lien vers un tube")) {
        QCOMPARE(mkfifo(tube.constData(), 0600), 0);
        QCOMPARE(symlink(tube.constData(), place.constData()), 0);
    }
    const QIcon icone = fenetres::icone(dossier.path(), QStringLiteral("jeu"), QPixmap());
    QCOMPARE(icone.availableSizes(), QList<QSize>({QSize(16, 16)}));
    QCOMPARE(icone.pixmap(QSize(48, 48), 1.0).toImage().pixel(8, 8), QColor(Qt::red).rgb());
}

QTEST_MAIN(TestFenetres)
#include "tst_fenetres.moc"
