// The window at a scaled screen (QT_SCALE_FACTOR 1, 1.5 or 2): same layout, captions that fit,
// sharp pictures.
#include "doubles/game/banc.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

// Opens the game window at the scale the run sets and checks it from three sides: positions in
// logical pixels, text measured against the room its control offers, and the resolution of the
// card pictures. Each test function builds its own Banc, so nothing done to one window reaches the
// next test. The two _data functions list controls by object name, and their partner runs once per
// row with a fresh window, finding the control by that name. Widths come from font metrics and
// style metrics rather than from a reference image, so the same checks hold at any scale.
class TestEchelle : public QObject
{
    Q_OBJECT
private slots:
    void laMiseEnPageNeChangePas();
    void chaqueLegendeTientDansSonControle_data();
    void chaqueLegendeTientDansSonControle();
    void chaqueExplicationTient_data();
    void chaqueExplicationTient();
    void imagesNettes();
};

void TestEchelle::laMiseEnPageNeChangePas()
{
    // Widget geometry is counted in device-independent pixels, so the same numbers must come back
    // at 1, 1.5 and 2; just the physical pixels behind them change.
    Banc b;
    QCOMPARE(b.jeu->centralWidget()->size(), QSize(537, 324));
    QCOMPARE(b.carte(26)->geometry(), QRect(151, 16, 33, 33));
    QCOMPARE(b.carte(39)->geometry(), QRect(344, 208, 33, 33));
    QCOMPARE(b.etiquette("EtatAffichage(1)")->geometry(), QRect(406, 297, 130, 26));
    // An unset variable counts as scale 1. The comparison below shows that the scale really took
    // effect, without which the rest would measure an unscaled window.
    const qreal echelle = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
        ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
        : 1.0;
    QCOMPARE(b.jeu->devicePixelRatioF(), echelle);
}

void TestEchelle::chaqueLegendeTientDansSonControle_data()
{
    // The rows below call translate while they are being built, so the language has to be in place
    // before the first of them.
    QVERIFY(parlerLaLangueDuBureau());
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("texte");
    QTest::newRow("Difficile") << "Option2"
                               << "";
    QTest::newRow("Facile") << "Option1"
                            << "";
    QTest::newRow("Pause") << "Pause"
                           << "";
    QTest::newRow("Tricher") << "BoutonAide"
                             << "";
    QTest::newRow("Recommencer") << "BoutonNouvPartie"
                                 << "";
    QTest::newRow("Pts") << "Label1"
                         << "";
    QTest::newRow("score") << "AfficheSco"
                           << "20";
    // In the game's language: an English run measures the English.
    QTest::newRow("coups") << "Coup" << QCoreApplication::translate("Jeu", "Coup %1").arg(999);
    QTest::newRow("temps") << "temps"
                           << "9:59:59";
    QTest::newRow("état") << "EtatAffichage(0)"
                          << QCoreApplication::translate("Jeu",
                                                         "Temps depuis le début de la partie");
    QTest::newRow("heure") << "EtatAffichage(1)"
                           << "23:59";
}

void TestEchelle::chaqueLegendeTientDansSonControle()
{
    QFETCH(QString, controle);
    QFETCH(QString, texte);
    Banc b;
    auto *w = b.jeu->findChild<QWidget *>(controle);
    QVERIFY(w);
    if (auto *l = qobject_cast<QLabel *>(w)) {
        // A row without a text measures the caption the window itself gave the label; the others
        // put in a long value first.
        if (!texte.isEmpty())
            l->setText(texte);
        // contentsRect leaves out the label's frame, so a bordered label has less room than its
        // geometry suggests.
        const QRect place = l->contentsRect();
        const QRect besoin = l->fontMetrics().boundingRect(l->text());
        QVERIFY2(
            besoin.width() <= place.width(),
            qPrintable(QStringLiteral("%1 px for %2 px").arg(besoin.width()).arg(place.width())));
        QVERIFY(l->fontMetrics().height() <= place.height());
        return;
    }
    auto *bouton = qobject_cast<QAbstractButton *>(w);
    QVERIFY(bouton);
    const int texteLargeur = bouton->fontMetrics().horizontalAdvance(bouton->text());
    // Part of a button's width is not available to its caption. Radio buttons and check boxes lose
    // the indicator and the gap after it; other buttons lose a margin on both sides. The figures
    // come from the style in use.
    int reserve = 0;
    if (qobject_cast<QRadioButton *>(bouton))
        reserve = bouton->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
            + bouton->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    else if (qobject_cast<QCheckBox *>(bouton))
        reserve = bouton->style()->pixelMetric(QStyle::PM_IndicatorWidth)
            + bouton->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    else
        reserve = 2 * bouton->style()->pixelMetric(QStyle::PM_ButtonMargin);
    QVERIFY2(
        texteLargeur + reserve <= bouton->width(),
        qPrintable(
            QStringLiteral("%1 px for %2 px").arg(texteLargeur + reserve).arg(bouton->width())));
    QVERIFY(bouton->fontMetrics().height() <= bouton->height());
}

void TestEchelle::chaqueExplicationTient_data()
{
    QTest::addColumn<QString>("controle");
    for (const char *nom : {"AfficheSco", "Coup", "temps", "Pause", "BoutonAide",
                            "BoutonNouvPartie", "Option1", "EtatAffichage(0)", "Carte(0)"})
        QTest::newRow(nom) << QString::fromLatin1(nom);
}

// What the status line says of each control, in the game's language, fits the status line.
void TestEchelle::chaqueExplicationTient()
{
    QFETCH(QString, controle);
    Banc b;
    auto *w = b.jeu->findChild<QWidget *>(controle);
    QVERIFY(w);
    QLabel *etat = b.etiquette("EtatAffichage(0)");
    // Emptied first, so that a text already standing there cannot pass for the explanation of this
    // control.
    etat->clear();
    // A move with no button held, just inside the control's corner. sendEvent delivers it before
    // returning, so the status line can be read straight after.
    QMouseEvent survol(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &survol);
    QVERIFY(!etat->text().isEmpty());
    const int besoin = etat->fontMetrics().boundingRect(etat->text()).width();
    QVERIFY2(besoin <= etat->contentsRect().width(),
             qPrintable(QStringLiteral("\"%1\": %2 px for %3 px")
                            .arg(etat->text())
                            .arg(besoin)
                            .arg(etat->contentsRect().width())));
}

void TestEchelle::imagesNettes()
{
    Banc b;
    // Any scale above 1 asks for the double-size picture: at 1.5 the expected value is 2, so the
    // picture is reduced rather than enlarged.
    const qreal attendu = b.jeu->devicePixelRatioF() > 1 ? 2 : 1;
    for (int c = 0; c < NbCartes; ++c)
        QCOMPARE(b.carte(c)->finesseImage(), attendu);
    // The first loop saw the backs; turning the cards over loads other pictures, which must have
    // the same sharpness.
    b.jeu->Affiche();
    for (int c = 0; c < NbCartes; ++c)
        QCOMPARE(b.carte(c)->finesseImage(), attendu);
    // The scale is part of the name, so runs at 1 and 1.5 leave separate images.
    QVERIFY(b.jeu->grab().save(
        QStringLiteral(DOSSIER_BUILD "/paironde-echelle-%1.png").arg(b.jeu->devicePixelRatioF())));
}

QTEST_MAIN(TestEchelle)
#include "tst_echelle.moc"
