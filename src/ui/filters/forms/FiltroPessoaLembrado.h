// The person filters a screen had when it was last closed, kept in memory
// for the logged user while the program runs: the values go back into the
// screen's filter controls, in the screen's own order, and the stored-filter
// list takes its remembered position.
#pragma once

#include <QList>
#include <QVariantList>

class QObject;

namespace kelpo::ui {

struct TFiltroPessoa;
class TFrameFiltro;

// Restores `filtro` into `controles` (a control that refuses its value is
// skipped) and the list position into `frame`, when given.
void carregaAtributos(const TFiltroPessoa& filtro, const QList<QObject*>& controles, TFrameFiltro* frame);

// The current values of the controls, in order, as carregaAtributos reads them.
QVariantList valoresAtributos(const QList<QObject*>& controles);

// The logged user's store of screen `form`: kept on save, restored on load.
// Without a logged desktop user nothing is kept or restored.
void SalvaFiltroPessoa(const QObject* form, const QList<QObject*>& controles, const TFrameFiltro* frame);
void CarregaFiltroPessoa(const QObject* form, const QList<QObject*>& controles, TFrameFiltro* frame);

}  // namespace kelpo::ui
