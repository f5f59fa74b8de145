#ifndef ZYLFICHEPAGE_H
#define ZYLFICHEPAGE_H

#include <QString>

// Pieces shared by the two one-page A4 sheets (risk reduction and safety
// parameters): their style sheet, the rate and action-kind cells, and the
// form in which a stored text enters the page.
class ZylFichePage
{
public:
    // Two sets of rate cells exist, drawn apart on the forms.
    enum RateCells { SetA, SetB };

    static QString styleSheet();
    // The head up to the style sheet's end; each sheet closes it its own way.
    static QString headUntilStyleEnd();
    // "<div id=Conteneur>" and the opening of the page's one table.
    static QString tableOpening();
    static QString ending();

    // The five cells 0% to 100% after a rate's label; the one equal to the
    // value is green, none for a value between the steps.
    static QString rateCells(RateCells set, int value);
    // The cell after the action-kind label of number kind (0, 1 or 2),
    // green when the sheet's choice is that kind.
    static QString actionCell(int kind, int actionCheck);

    // The page as the capture gets it for a path. A sheet is drawn at least
    // 1128 pixels high, its rows at their heights, on a page of 21 by 29.7 cm
    // (1123 pixels) with the body's margin around: printed as it stands its
    // bottom would go onto a second page. Printed files (PDF, and ".ps"
    // which holds one) get the page smaller by what the rows' heights ask,
    // so that a sheet is one A4 page with its edges in view; only texts
    // longer than their rows hold may still carry it over. Pictures are
    // taken at the page's own size.
    static QString forCapture(const QString &page, const QString &path, int rowsHeight);

    // A text typed on a form, as page text: markup it holds reads as text.
    static QString text(const QString &stored);

private:
    ZylFichePage() = delete;
};

#endif
