// What a screen reader is told: every control's name and role, each card's place and state.
#include "banc.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

QAccessibleInterface *interface(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}

QString nom(QObject *o)
{
    return interface(o)->text(QAccessible::Name);
}

} // namespace

class TestAccessibilite : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QAccessible::setActive(true); }
    void nomsEtRolesDesControles_data();
    void nomsEtRolesDesControles();
    void chaqueCarteDitSaPlaceEtSonEtat();
    void uneCarteCacheeNeDitJamaisSaFace();
    void appuyerDepuisUnLecteurDEcran();
    void lesValeursSeLisent();
};

void TestAccessibilite::nomsEtRolesDesControles_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("role");
    QTest::newRow("recommencer") << "BoutonNouvPartie" << "Recommencer" << int(QAccessible::Button);
    QTest::newRow("tricher") << "BoutonAide" << "Tricher" << int(QAccessible::Button);
    QTest::newRow("pause") << "Pause" << "Pause" << int(QAccessible::CheckBox);
    QTest::newRow("facile") << "Option1" << "Facile" << int(QAccessible::RadioButton);
    QTest::newRow("difficile") << "Option2" << "Difficile" << int(QAccessible::RadioButton);
    QTest::newRow("score") << "AfficheSco" << "Score : 0" << int(QAccessible::StaticText);
    QTest::newRow("coups") << "Coup" << "Coup 0" << int(QAccessible::StaticText);
    QTest::newRow("temps") << "temps" << "Temps de jeu : 0:00:00" << int(QAccessible::StaticText);
    QTest::newRow("pts") << "Label1" << "Pts" << int(QAccessible::StaticText);
    QTest::newRow("carte 38") << "Carte(38)" << "Carte rangée 1, colonne 1 : face cachée"
                              << int(QAccessible::Button);
    QTest::newRow("carte 26") << "Carte(26)" << "Carte rangée 1, colonne 4 : face cachée"
                              << int(QAccessible::Button);
    QTest::newRow("carte 39") << "Carte(39)" << "Carte rangée 5, colonne 8 : face cachée"
                              << int(QAccessible::Button);
}

void TestAccessibilite::nomsEtRolesDesControles()
{
    QFETCH(QString, controle);
    QFETCH(QString, nom);
    QFETCH(int, role);
    Banc b;
    QObject *o = b.jeu->findChild<QObject *>(controle);
    QVERIFY(o);
    QAccessibleInterface *i = interface(o);
    QVERIFY(i);
    QCOMPARE(i->text(QAccessible::Name), nom);
    QCOMPARE(int(i->role()), role);
}

void TestAccessibilite::chaqueCarteDitSaPlaceEtSonEtat()
{
    Banc b;
    const int a = 0;
    const int p = b.partenaire(a);
    b.cliquer(a);
    const QString face = nom(b.carte(a));
    QVERIFY(face.startsWith(QStringLiteral("Carte rangée 2, colonne 1 : ")));
    QVERIFY(!face.contains(QStringLiteral("cachée")));
    b.cliquer(p);
    QCOMPARE(nom(b.carte(a)), QStringLiteral("Carte rangée 2, colonne 1 : retirée du plateau"));
    QVERIFY(nom(b.carte(p)).endsWith(QStringLiteral(" : retirée du plateau")));
    QVERIFY(interface(b.carte(p))->state().invisible);

    // Pairs sound the same, and different pairs differ.
    b.jeu->Affiche();
    QSet<QString> descriptions;
    for (int c = 0; c < NbCartes; ++c) {
        if (!b.jeu->partie().surPlateau(c))
            continue;
        const QString n = nom(b.carte(c));
        descriptions.insert(n.mid(n.indexOf(QStringLiteral(" : "))));
    }
    QCOMPARE(descriptions.size(), NbPairesParPartie - 1);
}

void TestAccessibilite::uneCarteCacheeNeDitJamaisSaFace()
{
    Banc b;
    b.jeu->Affiche();
    b.jeu->Couvrir();
    b.appuyer(15);
    for (int c = 0; c < NbCartes; ++c)
        QVERIFY2(nom(b.carte(c)).endsWith(QStringLiteral(" : face cachée")), qPrintable(nom(b.carte(c))));
    b.relacher(15);
}

void TestAccessibilite::appuyerDepuisUnLecteurDEcran()
{
    Banc b;
    QAccessibleActionInterface *action = interface(b.carte(7))->actionInterface();
    QVERIFY(action);
    QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(b.jeu->partie().CarteRetournee, qint16(7));
    QCOMPARE(b.jeu->partie().NbCoups, qint64(1));
}

void TestAccessibilite::lesValeursSeLisent()
{
    Banc b;
    b.cliquer(3);
    b.cliquer(b.partenaire(3));
    QCOMPARE(nom(b.etiquette("AfficheSco")), QStringLiteral("Score : 1"));
    QCOMPARE(nom(b.etiquette("Coup")), QStringLiteral("Coup 2"));
    QTest::mouseMove(b.jeu->windowHandle(), b.centre(9));
    QTRY_COMPARE(nom(b.etiquette("EtatAffichage(0)")), QStringLiteral("Ligne d'état : Cartes a retourner"));
    QTest::mouseMove(b.jeu->windowHandle(), b.jeu->centralWidget()->mapTo(b.jeu.get(), QPoint(200, 3)));
    QTRY_VERIFY(nom(b.etiquette("EtatAffichage(1)")).startsWith(QStringLiteral("Heure courante : 12")));
}

QTEST_MAIN(TestAccessibilite)
#include "tst_accessibilite.moc"
