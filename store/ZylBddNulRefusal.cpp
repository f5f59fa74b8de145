/*
 * Builds the refusal text in two halves: which value is at fault, by column name when
 * ZylBddMarkColumn finds one, and why the server in use cannot take it.
 */
#include "ZylBddNulRefusal.h"

#include "ZylBddMarkColumn.h"

#include <QCoreApplication>

QString ZylBddNulRefusal::message(const QString &sql, int mark, Server server)
{
    const QString column = ZylBddMarkColumn::of(sql, mark);
    // Marks count from 0 but the reader's numbering starts at 1, so mark 0 is shown as value n° 1.
    const QString where = column.isEmpty()
        ? QCoreApplication::translate("ZylBddNulRefusal", "Le texte de la valeur n° %1").arg(mark + 1)
        : QCoreApplication::translate("ZylBddNulRefusal", "Le texte du champ « %1 »").arg(column);
    const QString why = server == Server::PostgreSql
        ? QCoreApplication::translate("ZylBddNulRefusal",
                                      " contient un caractère nul (\\0), que PostgreSQL ne peut pas enregistrer : "
                                      "rien n'a été écrit.")
        : QCoreApplication::translate("ZylBddNulRefusal",
                                      " contient un caractère nul (\\0), que ce serveur ne rendrait pas entier : "
                                      "rien n'a été écrit.");
    return where + why;
}
