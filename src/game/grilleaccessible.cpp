// The board's table for a screen reader.
#include "game/grilleaccessible.h"

#include "game/cellule.h"
#include "game/plateau.h"
#include "game/regles/geometrie.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

namespace grilleaccessible {

namespace {

// Replaces what a screen reader finds under the board's background: the cards are hidden as direct
// children and offered again as cells of one table. Once the factory is installed, Qt calls it to
// build an interface for the background or the board. The background lists its other children,
// then the table; the table answers from the live cards, turning a row and column into a card
// through the geometry tables. Child indexes run row by row, and the path back from a card to its
// index must mirror that order.
constexpr int NbRangees = static_cast<int>(geometrie::Rangees.size());
constexpr int NbColonnes = static_cast<int>(geometrie::Colonnes.size());

// A null object gives a null interface, so callers pass on lookups that may find nothing. Qt keeps
// the interfaces it returns: nobody here deletes them.
QAccessibleInterface *interfaceDe(QObject *objet)
{
    return objet ? QAccessible::queryAccessibleInterface(objet) : nullptr;
}

// The table stands for the board's QObject, which has no place of its own: its place is the
// cards'.
class Grille : public QAccessibleInterface, public QAccessibleTableInterface
{
public:
    explicit Grille(Plateau *plateau) : m_plateau(plateau) {}

    // False once the board is destroyed, since the guarded pointer then turns null.
    bool isValid() const override { return m_plateau; }
    QObject *object() const override { return m_plateau; }
    QWindow *window() const override { return fond() ? fond()->window()->windowHandle() : nullptr; }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override
    {
        for (Cellule *c : m_plateau->cellules())
            if (c->hasFocus())
                return interfaceDe(c);
        return nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Screen coordinates on both sides. Hidden cards are skipped, so a point over one finds no
        // cell.
        for (Cellule *c : m_plateau->cellules())
            if (c->isVisible() && QRect(c->mapToGlobal(QPoint(0, 0)), c->size()).contains(x, y))
                return interfaceDe(c);
        return nullptr;
    }
    QAccessibleInterface *parent() const override { return interfaceDe(fond()); }
    QAccessibleInterface *child(int index) const override
    {
        // With five rows and eight columns, 0 to 39 are valid. Index 11 gives row 11 / 8 = 1 and
        // column 11 % 8 = 3.
        if (index < 0 || index >= NbRangees * NbColonnes)
            return nullptr;
        return cellAt(index / NbColonnes, index % NbColonnes);
    }
    int childCount() const override { return NbRangees * NbColonnes; }
    int indexOfChild(const QAccessibleInterface *enfant) const override
    {
        // The inverse of child(): a card at row 1, column 3 gives 1 * 8 + 3 = 11. Anything that is
        // not a card gives -1.
        const auto *c = enfant ? qobject_cast<const Cellule *>(enfant->object()) : nullptr;
        return c ? rangee(c->index()) * NbColonnes + colonne(c->index()) : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QCoreApplication::translate("GrilleAccessible", "Plateau")
                                      : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        QRect r;
        // Hidden cards count here, unlike in childAt, so hiding one does not shrink the table.
        for (Cellule *c : m_plateau->cellules())
            r |= QRect(c->mapToGlobal(QPoint(0, 0)), c->size());
        return r;
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override
    {
        QAccessible::State etat;
        etat.readOnly = true;
        return etat;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the table interface is the second base, at another address than the
        // first, and a void pointer cannot be adjusted later.
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this)
                                                   : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int r, int c) const override
    {
        if (r < 0 || r >= NbRangees || c < 0 || c >= NbColonnes)
            return nullptr;
        return interfaceDe(m_plateau->cellule(geometrie::IndexCartes[r][c]));
    }
    int columnCount() const override { return NbColonnes; }
    int rowCount() const override { return NbRangees; }
    QString columnDescription(int c) const override
    {
        // Columns count from 0 in the code and from 1 for the listener: column 0 is read as
        // "Colonne 1".
        return QCoreApplication::translate("GrilleAccessible", "Colonne %1").arg(c + 1);
    }
    QString rowDescription(int r) const override
    {
        return QCoreApplication::translate("GrilleAccessible", "Rangée %1").arg(r + 1);
    }
    // Nothing can be selected in this table: the counts stay at zero and each request to select is
    // refused.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    QWidget *fond() const
    {
        return m_plateau ? qobject_cast<QWidget *>(m_plateau->parent()) : nullptr;
    }

    QPointer<Plateau> m_plateau;
};

// The background, with the table among its children in place of the cards.
class FondAccessible : public QAccessibleWidget
{
public:
    explicit FondAccessible(QWidget *fond) : QAccessibleWidget(fond) {}

    int childCount() const override { return enfants().size(); }
    // An index out of range gives null, through value().
    QAccessibleInterface *child(int index) const override { return enfants().value(index); }
    int indexOfChild(const QAccessibleInterface *enfant) const override
    {
        // The cast only lets the pointer be compared with the list's. The match relies on Qt
        // returning the same interface for an object each time.
        return enfants().indexOf(const_cast<QAccessibleInterface *>(enfant));
    }

private:
    QList<QAccessibleInterface *> enfants() const
    {
        QList<QAccessibleInterface *> liste;
        // The base class is named explicitly: a plain childCount() or child() would reach the
        // overrides above, which call enfants() again without end.
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
            if (QAccessibleInterface *e = QAccessibleWidget::child(i);
                e && !qobject_cast<Cellule *>(e->object()))
                liste.append(e);
        // The board is not a widget, so the base class does not list it; it is added last, after
        // the remaining widgets.
        if (QAccessibleInterface *grille
            = interfaceDe(widget()->findChild<Plateau *>(QString(), Qt::FindDirectChildrenOnly)))
            liste.append(grille);
        return liste;
    }
};

QAccessibleInterface *fabrique(const QString &classe, QObject *objet)
{
    // Null for other classes leaves Qt to look elsewhere for an interface.
    if (classe == QLatin1String("Plateau"))
        return new Grille(static_cast<Plateau *>(objet));
    if (classe == QLatin1String("Fond"))
        return new FondAccessible(static_cast<QWidget *>(objet));
    return nullptr;
}

} // namespace

void installer()
{
    // The static's initialiser runs on the first call only, so later calls install nothing more.
    static const bool installee = (QAccessible::installFactory(fabrique), true);
    Q_UNUSED(installee);
}

int rangee(int carte)
{
    return geometrie::caseDeCarte(carte).rangee;
}

int colonne(int carte)
{
    return geometrie::caseDeCarte(carte).colonne;
}

} // namespace grilleaccessible
