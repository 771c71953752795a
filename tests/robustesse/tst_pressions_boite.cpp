// A screen reader's presses while a box is open: the window behind it does nothing, as it does for
// the mouse, so there is only ever one question on screen.
#include "doubles/game/banc.h"
#include "plateforme/pressions.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

const QString Question = QStringLiteral("Voulez-vous vraiment recommencer ?");
const QString Victoire = QStringLiteral("Vous avez gagné, pour rejouer, appuyez sur recommencer ");

// What any press on the window could change, as a player would see it.
QStringList etat(const Banc &b)
{
    QStringList e;
    e << QString::number(b.boite.boites.size()) << QString::number(b.jeu->partie().NbCoups())
      << QString::number(b.jeu->partie().CarteRetournee())
      << QString::number(b.jeu->partie().NbPaires())
      << QString::number(b.jeu->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive())
      << QString::number(b.jeu->findChild<QTimer *>(QStringLiteral("Minuterie4"))->isActive())
      << QString::number(b.controle<QPushButton>("BoutonAide")->isEnabled())
      << QString::number(b.controle<QCheckBox>("Pause")->isChecked())
      << QString::number(b.controle<QRadioButton>("Option1")->isChecked())
      << QString::number(b.jeu->isVisible()) << QString::number(b.jeu->fenetreAide() != nullptr);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != b.jeu.get() && !qobject_cast<QMessageBox *>(w))
            e << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
    return e;
}

// Lets every posted press and the clicks they give run.
void laisserPasser()
{
    for (int k = 0; k < 5; ++k) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// While the recorded box would be on screen, the real box is shown as the program shows it, modal,
// and `pendant` runs; then it closes as if answered. The boxes it leads to are only recorded.
void sousUneVraieBoite(Banc &b, const QString &texte, const std::function<void()> &pendant)
{
    b.boite.pendant = [&b, texte, pendant, dedans = false]() mutable {
        if (dedans || b.boite.boites.last().texte != texte)
            return;
        dedans = true;
        const BoiteEnregistree::Boite &d = b.boite.boites.last();
        const std::unique_ptr<QMessageBox> boite
            = BoiteMessageQt::preparer(d.texte, d.style, d.titre, b.jeu.get());
        boite->setWindowModality(Qt::ApplicationModal);
        boite->show();
        QTRY_VERIFY(QApplication::activeModalWidget() == boite.get());
        pendant();
        boite->hide();
        dedans = false;
    };
}

// The controls and menu entries a screen reader can press, each with the action it offers.
struct Pressable
{
    const char *nom;
    QString action;
};

QList<Pressable> pressables()
{
    const QString presser = QAccessibleActionInterface::pressAction();
    const QString basculer = QAccessibleActionInterface::toggleAction();
    const QString montrer = QAccessibleActionInterface::showMenuAction();
    return {
        {"BoutonNouvPartie", presser},
        {"BoutonAide", presser},
        {"Pause", basculer},
        {"Pause", presser},
        {"Option1", presser},
        {"Option2", presser},
        {"Carte", presser},
        {"BTN_OK", presser},
        {"MenuFich", montrer},
        {"MenuFichRecom", presser},
        {"MenuFichTricher", presser},
        {"MenuFichiNiv", montrer},
        {"MenuFiciNivFac", presser},
        {"MenuFichiNivDiff", presser},
        {"MenuFichiQuitter", presser},
        {"MenuPoit", montrer},
        {"MenuPoitAProp", presser},
        {"MenuPoitAide", presser},
    };
}

} // namespace

class TestPressionsBoite : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QAccessible::setActive(true); }
    void rienSousUneBoite_data();
    void rienSousUneBoite();
    void uneSeuleQuestion_data();
    void uneSeuleQuestion();
    void pressionDAvantLaBoite_data();
    void pressionDAvantLaBoite();
    void laBoiteElleMemeRepond();
};

void TestPressionsBoite::rienSousUneBoite_data()
{
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("action");
    for (const char *boite : {"question", "win"})
        for (const Pressable &p : pressables())
            QTest::addRow("%s, %s, %s", boite, p.nom, qPrintable(p.action))
                << QString::fromLatin1(boite) << QString::fromLatin1(p.nom) << p.action;
}

void TestPressionsBoite::rienSousUneBoite()
{
    QFETCH(QString, boite);
    QFETCH(QString, controle);
    QFETCH(QString, action);
    Banc b;
    b.boite.reponse = BoiteMessage::Non;
    // In a reveal, where Facile would give the cheat button back.
    if (controle == QLatin1String("Option1") || controle == QLatin1String("MenuFiciNivFac"))
        b.controle<QPushButton>("BoutonAide")->click();
    // The About window is blocked as well.
    if (controle == QLatin1String("BTN_OK"))
        b.jeu->findChild<QAction *>(QStringLiteral("MenuPoitAProp"))->trigger();
    // A card the press could turn: one on the board under the question; under the win box, the
    // other card of the last pair, face up with it.
    int carte = 7;
    QStringList avant;
    QStringList pendant;
    const QString texte = boite == QLatin1String("win") ? Victoire : Question;
    sousUneVraieBoite(b, texte, [&] {
        const QString nom = controle == QLatin1String("Carte")
            ? QStringLiteral("Carte(%1)").arg(carte)
            : controle;
        QAccessibleInterface *i = interfaceDe(b, nom);
        QVERIFY(i);
        QVERIFY(i->actionInterface());
        avant = etat(b);
        i->actionInterface()->doAction(action);
        laisserPasser();
        pendant = etat(b);
    });
    if (boite == QLatin1String("win")) {
        b.jouerDesPaires(NbPairesParPartie - 1);
        const auto [a, p] = pairesRestantes(b.jeu->partie()).first();
        carte = a;
        b.cliquer(a);
        b.cliquer(p);
    } else {
        b.controle<QPushButton>("BoutonNouvPartie")->click();
    }
    QVERIFY(!avant.isEmpty());
    QCOMPARE(pendant, avant);
    QCOMPARE(b.boite.boites.last().texte, texte);
}

void TestPressionsBoite::uneSeuleQuestion_data()
{
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("controle");
    QTest::newRow("question, Recommencer") << "question"
                                           << "BoutonNouvPartie";
    QTest::newRow("question, menu Recommencer") << "question"
                                                << "MenuFichRecom";
    QTest::newRow("win, Recommencer") << "win"
                                      << "BoutonNouvPartie";
}

void TestPressionsBoite::uneSeuleQuestion()
{
    QFETCH(QString, boite);
    QFETCH(QString, controle);
    // A reader's storm: more presses than a stack of nested boxes would bear.
    const int fois = 6000;
    Banc b;
    b.boite.reponse = BoiteMessage::Non;
    const QString texte = boite == QLatin1String("win") ? Victoire : Question;
    qsizetype boitesPendant = -1;
    sousUneVraieBoite(b, texte, [&] {
        QAccessibleActionInterface *actions = interfaceDe(b, controle)->actionInterface();
        for (int k = 0; k < fois; ++k) {
            actions->doAction(QAccessibleActionInterface::pressAction());
            if (k % 100 == 0)
                QCoreApplication::processEvents();
        }
        laisserPasser();
        boitesPendant = b.boite.boites.size();
    });
    if (boite == QLatin1String("win"))
        b.jouerJusquALaVictoire();
    else
        b.controle<QPushButton>("BoutonNouvPartie")->click();
    QCOMPARE(boitesPendant, qsizetype(1));
    laisserPasser();
    QCOMPARE(b.boite.boites.size(), qsizetype(1));

    // Once the box has gone, a press is a click again.
    b.boite.pendant = nullptr;
    interfaceDe(b, controle)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(b.boite.boites.size(), qsizetype(2));
    QCOMPARE(b.boite.boites.last().texte, Question);
}

void TestPressionsBoite::pressionDAvantLaBoite_data()
{
    QTest::addColumn<QString>("controle");
    QTest::newRow("Recommencer") << "BoutonNouvPartie";
    QTest::newRow("menu Recommencer") << "MenuFichRecom";
}

// A press made before the question opened, and delivered once it is open, is a click behind the
// box: it does nothing, then or after.
void TestPressionsBoite::pressionDAvantLaBoite()
{
    QFETCH(QString, controle);
    Banc b;
    b.boite.reponse = BoiteMessage::Non;
    qsizetype boitesPendant = -1;
    sousUneVraieBoite(b, Question, [&] {
        laisserPasser();
        boitesPendant = b.boite.boites.size();
    });
    // The press waits in the event loop; a click opens the question before it is delivered.
    interfaceDe(b, controle)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    b.controle<QPushButton>("BoutonNouvPartie")->click();
    QCOMPARE(boitesPendant, qsizetype(1));
    laisserPasser();
    QCOMPARE(b.boite.boites.size(), qsizetype(1));
}

void TestPressionsBoite::laBoiteElleMemeRepond()
{
    // The box's own buttons are not behind it: a reader answers the question with them.
    Banc b;
    const std::unique_ptr<QMessageBox> boite = BoiteMessageQt::preparer(
        Question, BoiteMessage::OuiNonAnnuler, QStringLiteral("Attention"), b.jeu.get());
    boite->setWindowModality(Qt::ApplicationModal);
    boite->show();
    QTRY_VERIFY(QApplication::activeModalWidget() == boite.get());
    QPushButton *non = nullptr;
    for (QAbstractButton *bouton : boite->buttons())
        if (boite->buttonRole(bouton) == QMessageBox::NoRole)
            non = qobject_cast<QPushButton *>(bouton);
    QVERIFY(non);
    QVERIFY(pressions::bloque(b.controle<QPushButton>("BoutonNouvPartie")));
    QVERIFY(!pressions::bloque(non));
    QAccessible::queryAccessibleInterface(non)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!boite->isVisible());
    QCOMPARE(BoiteMessageQt::reponse(*boite), int(BoiteMessage::Non));
    QVERIFY(!pressions::bloque(b.controle<QPushButton>("BoutonNouvPartie")));
}

QTEST_MAIN(TestPressionsBoite)
#include "tst_pressions_boite.moc"
