// Questions payroll screens, calculations and statutory files share about
// payroll processes and collaborators: processes of a competence by state,
// the process picked in a process combo, the last closed monthly payroll, the
// history process of a competence, a collaborator's situation and movements,
// persons sharing a registration number, the normal termination and the days
// of prior notice. No state; queries run on the context's connection.
#pragma once

#include "core/util/Item.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"
#include "ui/lists/ComboEx.h"
#include "ui/lists/FuncoesFolha.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

namespace kelpo::db {
class DataSet;
class Query;
}  // namespace kelpo::db

namespace kelpo::core {
class TCompetencia;
}

namespace kelpo::ui::folha {

// `estado` is a set of ui::TEstadoProcesso flags; 0 means any state.
// `processo` is a comma-separated list of quoted three-letter codes (or
// empty); the codes are bound, never written into the statement.
// `idCompetencia` below 1 asks for the current payroll competence.
std::unique_ptr<db::Query> consultaProcessos(unsigned estado, int idGrupo, const QString& processo,
                                             int idCompetencia, bool porDataPagamento,
                                             bool cancelarDataPagamento);
bool getUltimoProcessoFechado(int idGrupo, int& mes, int& ano);
// The employers and their units ordered by code. With a month and a year the
// rows of that payroll competence (its monthly snapshot when it has one, which
// isTabelaHistorica then tells); otherwise the live table.
std::unique_ptr<db::Query> getHierarquiasEpoca(int mes, int ano, bool& isTabelaHistorica);
// idsGrupos: a parenthesised list of payment group ids, or blank.
QString getProcessoHistorico(const core::TCompetencia& competencia, const QString& idsGrupos);
std::map<QString, int> getPrioridadesCalculo();

// The process combo: a process entry, or a group heading followed by its
// processes at indent 1 or more.
QString getProcesso(const TComboEx& cmbProcessos);
QString getProcessosIDs(const TComboEx& cmbProcessos);
QString getGruposIDs(const TComboEx& cmbProcessos);
QString getTipoFolhaComplementar(const TComboEx& cmbProcessos);
rtl::TDateTime getProcessosDataPagamento(const TComboEx& cmbProcessos);
void freeComboExItensObj(TComboEx* cmbProcessos);

// Collaborators.
QString getDescricaoSituacaoAtualColaborador(int idPessoa, const QString& inativo, bool lCompetenciaAtual);
QString diasParaAnoMesExtenso(int dias);  // "01 A 03 M", or empty
std::unique_ptr<db::Query> getConsultaMovColaboradorPeriodo(int idColaborador, rtl::TDateTime dtInicio,
                                                            rtl::TDateTime dtFim,
                                                            const QString& caracteristica,
                                                            bool todosColaboradores, bool executarConsulta);
QString getDescMovimentacoes(const db::DataSet& movimentacoes);

struct TRecMovimentacoes {
  // Each entry's object is a std::shared_ptr<core::TItem> (characteristic,
  // description); none when there was no movement.
  std::unique_ptr<rtl::TStringList> movimentacoes;
  bool demitido = false;
};
TRecMovimentacoes movimentacoesColaboradorPeriodo(int idColaborador, rtl::TDateTime dtInicio,
                                                  rtl::TDateTime dtFim, const QString& caracteristica);
// Without the logged user's restrictions, so that a number in use by a
// person the user cannot see is still found. orderBy must be a column list.
std::unique_ptr<db::Query> getDatasetMesmaMatricula(const QString& matricula, const QString& tipoPessoa,
                                                    const QString& codHierarquia,
                                                    const QString& orderBy = {});

struct TRescisaoNormalRec {
  int IdPessoa = 0;
  int IdRescisao = 0;
  int IdCompetencia = 0;
  int eSocialStatus = 0;
  int IdRescisaoComplementar = 0;
  int IdCompetenciaComplementar = 0;
};
TRescisaoNormalRec GetRescisaoNormalRec(int idPessoa, int idRescisaoComplementar = 0);

// The formula language and the statutory notice rule live above this layer:
// the program installs them at start-up (core::ganchos()).
struct TAvisoPrevioCalculo {
  // The value of a notice formula for the person of the current row of
  // `pessoa`; raises on a parse or evaluation failure.
  std::function<double(const QString& formula, const db::DataSet& pessoa)> avaliarFormula;
  // The statutory days from admission to the notice date.
  std::function<int(rtl::TDateTime dataAdmissao, rtl::TDateTime dtAvisoPrevio, int qtdDiasUltimoAnoAviso,
                    bool trabalhado, bool empregador, db::DataSet* dataset)>
      diasLegais;
};
// 0 when the formula fails, or when nothing is installed for the case.
int getNumDiasAviso(int idPessoa, db::DataSet& consultaFormula, rtl::TDateTime dtAvisoPrevio,
                    int qtdDiasUltimoAnoAviso, bool trabalhado, bool empregador, db::DataSet* dataset);

int somarSuspensoesPorEvento(int idPessoa, int idEventoFixo, int idExcecao);
bool isEmPeriodoCalamidade(rtl::TDateTime data);

}  // namespace kelpo::ui::folha
