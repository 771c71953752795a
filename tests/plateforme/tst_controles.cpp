// Building controls from a geometry table: places, names, the loud failure on a name the design
// lacks, and the colours a control keeps whatever its state.
#include "plateforme/controles.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <array>
#include <stdexcept>

namespace {

constexpr std::array<twips::Place, 2> Table{{
    {"Haut", 150, 300, 1500, 450},
    {"Bas", 0, 1200, 735, 240},
}};

} // namespace

class TestControles : public QObject
{
    Q_OBJECT
private slots:
    void placeEtNomDuTableau_data();
    void placeEtNomDuTableau();
    void nomAbsentDuTableau();
    void couleursDansChaqueEtat();
    void fondDuParentSansLaFaceDesBoutons();
};

void TestControles::placeEtNomDuTableau_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("Haut") << "Haut" << QRect(10, 20, 100, 30);
    // 735 and 240 twips are 49 and 16 pixels.
    QTest::newRow("Bas") << "Bas" << QRect(0, 80, 49, 16);
}

void TestControles::placeEtNomDuTableau()
{
    QFETCH(QString, nom);
    QFETCH(QRect, pixels);
    QWidget fenetre;
    const QByteArray n = nom.toLatin1();
    auto *label = controles::creer<QLabel>(&fenetre, Table, std::string_view(n.constData()));
    QCOMPARE(label->parentWidget(), &fenetre);
    QCOMPARE(label->objectName(), nom);
    QCOMPARE(label->geometry(), pixels);
}

void TestControles::nomAbsentDuTableau()
{
    // A misspelt name must not leave a control silently unplaced.
    QLabel label;
    const QRect avant = label.geometry();
    QVERIFY_THROWS_EXCEPTION(std::logic_error, controles::placer(&label, Table, "Milieu"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, controles::placer(&label, Table, "haut"));
    QCOMPARE(label.geometry(), avant);
    QVERIFY(label.objectName().isEmpty());
}

void TestControles::couleursDansChaqueEtat()
{
    const QColor creme(255, 255, 192);
    QPushButton bouton;
    controles::remplir(&bouton, creme);
    controles::colorer(&bouton, QPalette::WindowText, Qt::black);
    bouton.setEnabled(false);
    QVERIFY(bouton.autoFillBackground());
    for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(bouton.palette().color(groupe, QPalette::Window), creme);
        QCOMPARE(bouton.palette().color(groupe, QPalette::Button), creme);
        QCOMPARE(bouton.palette().color(groupe, QPalette::WindowText), QColor(Qt::black));
    }
}

void TestControles::fondDuParentSansLaFaceDesBoutons()
{
    // A window's background is not the face of the buttons inside it.
    QWidget fenetre;
    auto *bouton = new QPushButton(&fenetre);
    const QColor face = bouton->palette().color(QPalette::Button);
    controles::remplir(&fenetre, QColor(192, 255, 192));
    QCOMPARE(fenetre.palette().color(QPalette::Window), QColor(192, 255, 192));
    QCOMPARE(bouton->palette().color(QPalette::Button), face);
}

QTEST_MAIN(TestControles)
#include "tst_controles.moc"
