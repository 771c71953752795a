// A spoilt help file: F1 and the help menu say so in one box, or show what can be read, and the
// game plays on.
#include "banc.h"
#include "fichiersabimes.h"

#include <QAction>
#include <QApplication>

namespace {

const QString Aide = QStringLiteral("Paironde.hlp");

QWidget *fenetreAideVisible()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<FenetreAide *>(w) && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

// What the player must get: a box saying the help is unreadable, or the help window.
enum class Attendu { Boite, Page };
Q_DECLARE_METATYPE(Attendu)

class TestAideAbimee : public QObject {
    Q_OBJECT
private slots:
    void aideAbimee_data();
    void aideAbimee();
};

void TestAideAbimee::aideAbimee_data()
{
    QTest::addColumn<Degat>("degat");
    QTest::addColumn<Attendu>("attendu");
    for (Degat d : {Degat::Manquant, Degat::Vide, Degat::TresGrand, Degat::Binaire, Degat::PngGeant,
             Degat::Dossier, Degat::Peripherique, Degat::Tube})
        QTest::addRow("%s", qPrintable(nomDegat(d))) << d << Attendu::Boite;
    // Plain text is no page, but it reads as help.
    QTest::addRow("%s", qPrintable(nomDegat(Degat::Texte))) << Degat::Texte << Attendu::Page;
    QTest::addRow("%s", qPrintable(nomDegat(Degat::Tronque))) << Degat::Tronque << Attendu::Page;
}

void TestAideAbimee::aideAbimee()
{
    QFETCH(Degat, degat);
    QFETCH(Attendu, attendu);
    DossierAbime dossier;
    QVERIFY(dossier.abimer(Aide, degat));
    Banc b(dossier.chemin());
    QCOMPARE(b.boite.boites.size(), 0);

    // Typed F1, then the menu entry that sends one: each request is answered once.
    for (int demande = 1; demande <= 2; ++demande) {
        if (demande == 1)
            QTest::keyClick(b.jeu.get(), Qt::Key_F1);
        else
            b.jeu->findChild<QAction *>(QStringLiteral("MenuPoitAide"))->trigger();
        QTest::qWait(1);
        if (attendu == Attendu::Boite) {
            QVERIFY(!fenetreAideVisible());
            QCOMPARE(b.boite.boites.size(), demande);
            QCOMPARE(b.boite.boites.last().style, int(BoiteMessage::Information));
            QVERIFY2(b.boite.boites.last().texte.contains(Aide),
                qPrintable(b.boite.boites.last().texte));
        } else {
            QVERIFY(fenetreAideVisible());
            QCOMPARE(b.boite.boites.size(), 0);
        }
    }

    const int a = b.jeu->partie().CarteRetournee() == 0 ? 1 : 0;
    b.cliquer(a);
    b.cliquer(b.partenaire(a));
    QCOMPARE(b.jeu->partie().NbPaires(), qint16(1));
}

QTEST_MAIN(TestAideAbimee)
#include "tst_aide_abimee.moc"
