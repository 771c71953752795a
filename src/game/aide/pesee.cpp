// The weigher of help texts.
#include "game/aide/pesee.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pesee {

namespace {

bool blanc(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

// The paragraph and the unbroken word being read, against their limits.
class Longueurs
{
public:
    void finDeParagraphe() { m_paragraphe = m_mot = 0; }
    void finDeMot() { m_mot = 0; }
    bool ajouter(QChar c)
    {
        ++m_paragraphe;
        m_mot = blanc(c) ? 0 : m_mot + 1;
        return m_paragraphe <= ParagrapheMax && m_mot <= MotMax;
    }

private:
    qsizetype m_paragraphe = 0;
    qsizetype m_mot = 0;
};

// The weight of an HTML help text, taken before Qt reads it. The text is cut into tags and the tags
// into a tree exactly as Qt's HTML reader does, without building any of it: QTextHtmlParser
// (src/gui/text/qtexthtmlparser.cpp) for the tags, their words and the climb out of elements, and
// QTextHtmlImporter (src/gui/text/qtextdocumentfragment.cpp) for the tables, as both stand in Qt
// 6.4, whose limits the numbers in pesee.h were measured on; the fuzz test holds Qt's own document
// to them with the Qt of each release it runs on.
class Pesee
{
public:
    explicit Pesee(QStringView texte) : m_texte(texte), m_n(texte.size()) { m_legere = lire(); }

    bool legere() const { return m_legere; }
    bool aDesStyles() const { return !m_styles.empty(); }

private:
    enum class Type {
        Autre,
        P,
        Li,
        Td,
        Th,
        Tr,
        Table,
        Tcorps,
        Dl,
        Dt,
        Dd,
        Caption,
        Body,
        Head,
        Style,
        Vide
    };
    // How Qt's reader lays each element out; only blocks stop its climb out of inline elements.
    enum class Mode { EnLigne, Bloc, Table, Cache };

    struct Element
    {
        QString nom;
        Type type;
        Mode mode;
        // For a table: its rows, the widest row so far and the cells of the row being read,
        // counted in columns; cells spanning rows widen every row below them.
        qint64 lignes = 0;
        qint64 colonnes = 0;
        qint64 ligne = 0;
        qint64 report = 0;
        // Tables closed inside it but outside its cells: Qt's importer leaves what follows
        // inside them.
        int fuites = 0;
    };

    struct Sorte
    {
        Type type;
        Mode mode;
    };

    // Qt's own table of the elements it knows; any other is inline.
    static Sorte sorte(const QString &nom)
    {
        static const QHash<QString, Sorte> sortes{
            {QStringLiteral("address"), {Type::Autre, Mode::EnLigne}},
            {QStringLiteral("blockquote"), {Type::Autre, Mode::Bloc}},
            {QStringLiteral("body"), {Type::Body, Mode::Bloc}},
            {QStringLiteral("br"), {Type::Vide, Mode::EnLigne}},
            {QStringLiteral("caption"), {Type::Caption, Mode::Bloc}},
            {QStringLiteral("center"), {Type::Autre, Mode::Bloc}},
            {QStringLiteral("dd"), {Type::Dd, Mode::Bloc}},
            {QStringLiteral("div"), {Type::Autre, Mode::Bloc}},
            {QStringLiteral("dl"), {Type::Dl, Mode::Bloc}},
            {QStringLiteral("dt"), {Type::Dt, Mode::Bloc}},
            {QStringLiteral("h1"), {Type::Autre, Mode::Bloc}},
            {QStringLiteral("h2"), {Type::Autre, Mode::Bloc}},
            {QStringLiteral("h3"), {Type::Autre, Mode::Bloc}},
            {QStringLiteral("h4"), {Type::Autre, Mode::Bloc}},
            {QStringLiteral("h5"), {Type::Autre, Mode::Bloc}},
            {QStringLiteral("h6"), {Type::Autre, Mode::Bloc}},
            {QStringLiteral("head"), {Type::Head, Mode::Cache}},
            {QStringLiteral("hr"), {Type::Vide, Mode::Bloc}},
            {QStringLiteral("img"), {Type::Vide, Mode::EnLigne}},
            {QStringLiteral("li"), {Type::Li, Mode::Bloc}},
            {QStringLiteral("link"), {Type::Autre, Mode::Cache}},
            {QStringLiteral("meta"), {Type::Vide, Mode::Cache}},
            {QStringLiteral("ol"), {Type::Autre, Mode::Bloc}},
            {QStringLiteral("p"), {Type::P, Mode::Bloc}},
            {QStringLiteral("pre"), {Type::Autre, Mode::Bloc}},
            {QStringLiteral("qt"), {Type::Body, Mode::Bloc}},
            {QStringLiteral("script"), {Type::Autre, Mode::Cache}},
            {QStringLiteral("style"), {Type::Style, Mode::Cache}},
            {QStringLiteral("table"), {Type::Table, Mode::Table}},
            {QStringLiteral("tbody"), {Type::Tcorps, Mode::Table}},
            {QStringLiteral("td"), {Type::Td, Mode::Bloc}},
            {QStringLiteral("tfoot"), {Type::Tcorps, Mode::Table}},
            {QStringLiteral("th"), {Type::Th, Mode::Bloc}},
            {QStringLiteral("thead"), {Type::Tcorps, Mode::Table}},
            {QStringLiteral("title"), {Type::Autre, Mode::Cache}},
            {QStringLiteral("tr"), {Type::Tr, Mode::Table}},
            {QStringLiteral("ul"), {Type::Autre, Mode::Bloc}},
        };
        return sortes.value(nom, {Type::Autre, Mode::EnLigne});
    }

    // Qt's own climb out of elements a new one may not sit in.
    static bool permis(Type nouveau, Type parent)
    {
        switch (nouveau) {
        case Type::Td:
        case Type::Th:
            return parent == Type::Tr;
        case Type::Tr:
            return parent == Type::Table || parent == Type::Tcorps;
        case Type::Tcorps:
        case Type::Caption:
            return parent == Type::Table;
        case Type::Dt:
        case Type::Dd:
            return parent == Type::Dl;
        case Type::Body:
            return parent != Type::Head;
        default:
            return true;
        }
    }

    bool espace(qsizetype i) const
    {
        return i < m_n && m_texte[i].isSpace() && m_texte[i] != QChar::ParagraphSeparator;
    }
    void sauterEspaces(qsizetype &i) const
    {
        while (espace(i))
            ++i;
    }

    // One word of a tag, quoted or not, as Qt reads it; entities are left as written.
    QStringView mot(qsizetype &i) const
    {
        const qsizetype debut = i;
        if (i < m_n && (m_texte[i] == u'"' || m_texte[i] == u'\'')) {
            const QChar guillemet = m_texte[i++];
            while (i < m_n) {
                const QChar c = m_texte[i++];
                // Qt lets a backslash keep a single quote inside single quotes.
                if (c == guillemet && (c == u'"' || m_texte[i - 2] != u'\\'))
                    return m_texte.sliced(debut + 1, i - debut - 2);
            }
            return m_texte.sliced(debut + 1);
        }
        while (i < m_n) {
            const QChar c = m_texte[i];
            if (c == u'>' || (c == u'/' && i + 1 < m_n && m_texte[i + 1] == u'>') || c == u'<'
                || c == u'=' || c.isSpace())
                break;
            ++i;
        }
        return m_texte.sliced(debut, i - debut);
    }

    // Numbers that set sizes: beyond these, Qt's table layout overflows and never ends. Numbers
    // in a style are smaller still, since a length in em is multiplied by the font's size. Qt
    // reads a size with QString::toDouble, which takes an exponent ("99e9") as well as "inf"
    // and "nan": those are refused too, whatever their digits.
    static bool nombresRaisonnables(QStringView valeur, qint64 max)
    {
        qint64 nombre = 0;
        bool chiffres = false;
        bool couleur = false;
        for (qsizetype i = 0; i < valeur.size(); ++i) {
            const QChar c = valeur[i];
            if (c.isDigit()) {
                nombre = std::min<qint64>(nombre * 10 + c.digitValue(), max + 1);
                chiffres = true;
                if (!couleur && nombre > max)
                    return false;
                continue;
            }
            if (!couleur && chiffres && (c == u'e' || c == u'E')) {
                const qsizetype j
                    = i + 1 < valeur.size() && (valeur[i + 1] == u'+' || valeur[i + 1] == u'-')
                    ? i + 2
                    : i + 1;
                if (j < valeur.size() && valeur[j].isDigit())
                    return false;
            }
            nombre = 0;
            chiffres = false;
            couleur = c == u'#' || (couleur && c.isLetterOrNumber());
        }
        QStringView nu = valeur.trimmed();
        if (nu.endsWith(u'%'))
            nu.chop(1);
        bool lu = false;
        const double lecture = nu.toDouble(&lu);
        return !lu || (std::isfinite(lecture) && std::abs(lecture) <= double(max));
    }

    // Reads the attributes of a tag; false when one of them is out of bounds. `colonnes` and
    // `lignes` take the spans of a cell.
    bool attributs(qsizetype &i, qint64 &colonnes, qint64 &lignes) const
    {
        while (i < m_n) {
            sauterEspaces(i);
            if (i >= m_n || m_texte[i] == u'>' || m_texte[i] == u'/')
                break;
            const QString cle = mot(i).toString().toLower();
            if (cle.isEmpty())
                break;
            if (cle.contains(u'&'))
                return false;
            sauterEspaces(i);
            if (i >= m_n || m_texte[i] != u'=')
                continue;
            ++i;
            sauterEspaces(i);
            const QStringView valeur = mot(i);
            static const QSet<QString> nombres{
                QStringLiteral("width"),       QStringLiteral("height"),
                QStringLiteral("border"),      QStringLiteral("cellpadding"),
                QStringLiteral("cellspacing"), QStringLiteral("colspan"),
                QStringLiteral("rowspan"),     QStringLiteral("size"),
                QStringLiteral("start"),       QStringLiteral("value"),
            };
            const bool style = cle == u"style";
            if (!style && !nombres.contains(cle))
                continue;
            // An entity could spell any number.
            if (valeur.contains(u'&')
                || !nombresRaisonnables(valeur, style ? NombreStyleMax : NombreMax))
                return false;
            if (cle == u"colspan")
                colonnes = std::max(1, valeur.trimmed().toInt());
            else if (cle == u"rowspan")
                lignes = std::max(1, valeur.trimmed().toInt());
        }
        return true;
    }

    // Tables nest in Qt's document as they do here, and more where the importer leaves a closed
    // table open: each one doubles the cost of what it holds.
    qint64 poidsIci() const { return qint64(1) << std::min(m_tables, 24); }

    bool ajouterPoids(qint64 poids)
    {
        m_poids += poids;
        return m_poids <= PoidsMax;
    }

    bool empiler(const QString &nom, Type t, Mode m)
    {
        if (t == Type::Table)
            ++m_tables;
        m_pile.push_back({nom, t, m});
        return qsizetype(m_pile.size()) <= ProfondeurMax;
    }

    // A table's cells cost as many as its grid holds, empty places included.
    bool depiler()
    {
        const Element e = m_pile.back();
        m_pile.pop_back();
        if (e.type != Type::Table)
            return true;
        m_tables -= 1 + e.fuites;
        // Closed outside any cell of the table around it, the table keeps what comes next.
        for (auto autour = m_pile.rbegin(); autour != m_pile.rend(); ++autour) {
            if (autour->type == Type::Td || autour->type == Type::Th)
                break;
            if (autour->type == Type::Table) {
                autour->fuites += 1 + e.fuites;
                m_tables += 1 + e.fuites;
                break;
            }
        }
        if (e.lignes > PoidsMax || e.colonnes > PoidsMax)
            return false;
        return ajouterPoids(e.lignes * std::max<qint64>(e.colonnes, 1) * poidsIci());
    }
    bool depilerJusqua(qsizetype taille)
    {
        while (qsizetype(m_pile.size()) > taille)
            if (!depiler())
                return false;
        return true;
    }

    Element *tableOuverte()
    {
        for (auto e = m_pile.rbegin(); e != m_pile.rend(); ++e)
            if (e->type == Type::Table)
                return &*e;
        return nullptr;
    }
    bool ouvert(Type t) const
    {
        return std::any_of(m_pile.begin(), m_pile.end(),
                           [t](const Element &e) { return e.type == t; });
    }

    // Where Qt puts a new element, step by step as its reader does.
    bool ouvrir(const QString &nom, bool fermeeAussitot, qint64 colonnes, qint64 lignes)
    {
        // Qt never puts anything inside an element with no name.
        if (nom.isEmpty())
            return ajouterPoids(poidsIci());
        const auto [t, mode] = sorte(nom);
        // The table and the row that a lone cell or row lacks are made up, as plain elements.
        if (t == Type::Td && !ouvert(Type::Tr)) {
            if (!ajouterPoids(poidsIci())
                || !empiler(QStringLiteral("table"), Type::Table, Mode::EnLigne)
                || !ajouterPoids(poidsIci())
                || !empiler(QStringLiteral("tr"), Type::Tr, Mode::EnLigne))
                return false;
            tableOuverte()->lignes = 1;
        }
        if (t == Type::Tr && !ouvert(Type::Table)
            && (!ajouterPoids(poidsIci())
                || !empiler(QStringLiteral("table"), Type::Table, Mode::EnLigne)))
            return false;
        // `parent` counts the elements that stay open around the new one.
        qsizetype parent = qsizetype(m_pile.size());
        // A paragraph closes the inline elements of the paragraph it is in.
        if (t == Type::P) {
            qsizetype q = parent;
            while (q > 0 && m_pile[q - 1].mode != Mode::Bloc)
                --q;
            if (q > 0 && m_pile[q - 1].type == Type::P)
                parent = q;
        }
        if ((t == Type::P || t == Type::Li) && parent > 0 && m_pile[parent - 1].type == t)
            --parent;
        while (parent > 0 && !permis(t, m_pile[parent - 1].type))
            --parent;
        const Mode herite
            = parent > 0 && m_pile[parent - 1].mode == Mode::Cache ? Mode::Cache : mode;
        if (!depilerJusqua(parent) || !ajouterPoids(poidsIci()))
            return false;
        if (Element *table = tableOuverte()) {
            if (t == Type::Tr) {
                ++table->lignes;
                table->ligne = table->report;
            } else if (t == Type::Td || t == Type::Th) {
                table->ligne += colonnes;
                if (lignes > 1)
                    table->report += colonnes;
                table->colonnes = std::max(table->colonnes, table->ligne);
            }
        }
        if (mode == Mode::Bloc || mode == Mode::Table)
            m_longueurs.finDeParagraphe();
        else if (nom == u"br")
            m_longueurs.finDeMot();
        if (t == Type::Vide || fermeeAussitot)
            return true;
        if (t == Type::Style)
            m_dansStyle = true;
        return empiler(nom, t, herite);
    }

    bool fermer(const QString &nom)
    {
        const auto e = std::find_if(m_pile.rbegin(), m_pile.rend(),
                                    [&nom](const Element &e) { return e.nom == nom; });
        if (e == m_pile.rend())
            return true;
        const Mode mode = e->mode;
        if (!depilerJusqua(m_pile.rend() - e - 1))
            return false;
        if (mode == Mode::Bloc || mode == Mode::Table)
            m_longueurs.finDeParagraphe();
        return true;
    }

    bool lire()
    {
        qsizetype i = 0;
        qsizetype debutStyle = 0;
        while (i < m_n) {
            const QChar c = m_texte[i];
            if (c != u'<') {
                if (!m_dansStyle && !m_longueurs.ajouter(c))
                    return false;
                ++i;
                continue;
            }
            const qsizetype debutBalise = i;
            ++i;
            sauterEspaces(i);
            if (i < m_n && m_texte[i] == u'!') {
                ++i;
                if (i + 1 < m_n && m_texte[i] == u'-' && m_texte[i + 1] == u'-') {
                    const qsizetype fin = m_texte.indexOf(u"-->", i + 2);
                    i = fin >= 0 ? fin + 3 : m_n;
                } else {
                    while (i < m_n && m_texte[i++] != u'>') {}
                }
                continue;
            }
            // What Qt takes as the style sheet ends with the first tag that is not a comment.
            if (m_dansStyle) {
                m_styles.emplace_back(debutStyle, debutBalise);
                m_dansStyle = false;
            }
            if (i < m_n && m_texte[i] == u'/') {
                ++i;
                const QString nom = mot(i).toString().toLower().trimmed();
                while (i < m_n && m_texte[i++] != u'>') {}
                if (nom.contains(u'&') || !fermer(nom))
                    return false;
                continue;
            }
            const QString nom = mot(i).toString().toLower();
            // Qt reads entities in names: any of them could spell "table".
            if (nom.contains(u'&'))
                return false;
            qint64 colonnes = 1;
            qint64 lignes = 1;
            if (espace(i) && !attributs(i, colonnes, lignes))
                return false;
            bool fermee = false;
            while (i < m_n && m_texte[i] != u'>')
                fermee = m_texte[i++] == u'/' || fermee;
            ++i;
            if (!ouvrir(nom, fermee, colonnes, lignes))
                return false;
            if (m_dansStyle)
                debutStyle = std::min(i, m_n);
        }
        if (m_dansStyle)
            m_styles.emplace_back(debutStyle, m_n);
        while (!m_pile.empty())
            if (!depiler())
                return false;
        return true;
    }

    static constexpr qint64 NombreMax = 9999;
    static constexpr qint64 NombreStyleMax = 999;

    QStringView m_texte;
    qsizetype m_n;
    std::vector<Element> m_pile;
    int m_tables = 0;
    qint64 m_poids = 0;
    Longueurs m_longueurs;
    bool m_dansStyle = false;
    std::vector<std::pair<qsizetype, qsizetype>> m_styles;
    bool m_legere = false;
};

// `html` without its style elements, each from its opening tag to its closing tag, or to the end.
QString sansElementsStyle(QString html)
{
    static const QRegularExpression ouverture(QStringLiteral("<\\s*style(?![^\\s/>])"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fermeture(QStringLiteral("<\\s*/\\s*style[^>]*>"),
                                              QRegularExpression::CaseInsensitiveOption);
    qsizetype debut = 0;
    while ((debut = html.indexOf(ouverture, debut)) >= 0) {
        const QRegularExpressionMatch fin = fermeture.match(html, debut);
        html.remove(debut, fin.hasMatch() ? fin.capturedEnd() - debut : html.size() - debut);
    }
    return html;
}

// What Qt's importer reads of an HTML text: when the text marks a fragment, only the fragment.
QString ceQueQtLit(const QString &html)
{
    const qsizetype debut = html.indexOf(QLatin1StringView("<!--StartFragment-->"));
    if (debut < 0)
        return html;
    const qsizetype fin = html.indexOf(QLatin1StringView("<!--EndFragment-->"));
    QString fragment = debut < fin ? html.mid(debut, fin - debut) : html.mid(debut);
    const QLatin1StringView enTeteQt3("<meta name=\"qrichtext\" content=\"1\" />");
    if (html.contains(enTeteQt3))
        fragment.prepend(enTeteQt3);
    return fragment;
}

} // namespace

std::optional<QString> html(const QString &texte)
{
    QString page = ceQueQtLit(texte);
    const Pesee p(page);
    if (!p.legere())
        return std::nullopt;
    // Qt's time to match a style sheet's selectors grows without bound with the sheet and the
    // tree; the help keeps the window's own look, as with a sheet from another file. Qt goes on
    // reading a sheet past a closing tag it finds nothing to close with, so each style element
    // goes whole, up to its own closing tag or to the end; what is left is weighed again, since
    // the tags it held are gone from the tree.
    if (p.aDesStyles()) {
        page = sansElementsStyle(page);
        if (const Pesee reste(page); !reste.legere() || reste.aDesStyles())
            return std::nullopt;
    }
    return page;
}

bool texte(QStringView texte)
{
    Longueurs longueurs;
    for (QChar c : texte) {
        if (c == u'\n' || c == QChar::ParagraphSeparator)
            longueurs.finDeParagraphe();
        else if (!longueurs.ajouter(c))
            return false;
    }
    return true;
}

} // namespace pesee
