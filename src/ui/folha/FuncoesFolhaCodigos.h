// Small payroll helpers shared by screens, reports and statutory files: code
// descriptions, registration kinds and masks, amounts for the homologation
// file, payroll-item limits, accounting masks, apportionment validity, the
// in-memory parameter tables of the SEFIP and DIRF screens and of the
// absence summary, and three feature switches.
#pragma once

#include "platform/rtl/Currency.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kelpo::db {
class DataSet;
class MemDataSet;
}  // namespace kelpo::db

namespace kelpo::ui::folha {

// Code descriptions; any other code gives an empty text.
QString getDescricaoIncidenciaSF(const QString& incidencia);
QString getDescricaoIncidencia(const QString& incidencia);
QString getDescricaoFGTS(const QString& incidencia);
QString getDescricaoTipoFerias(const QString& tipo);
QString getReferenciaEvento(const QString& referencia);

// Registration kinds "1" to "4"; `hierarquia` for an employer's number.
QString getTipoInscricaoNome(const QString& tipoInscricao, bool hierarquia);
QString getMascaraTipoInscricao(const QString& tipoInscricao, bool hierarquia);
QString formatarTipoInscricao(const QString& tipoInscricao, const QString& numInscricao, bool hierarquia);
// tipoInscricao is the kind's name: "CNPJ" compares the roots, "CPF" and
// "CEI" the whole numbers; any other kind is never the same group.
bool isInscricaoMesmoGrupo(const QString& numInscricao1, const QString& numInscricao2,
                           const QString& tipoInscricao);

QString getTipoPublicoAlvo(const QString& tipoPessoa, const QString& tipoAposentadoria);
void setTipoPessoaPorPublicoAlvo(const QString& publicoAlvo, QString& tipoPessoa, QString& tipoAposentadoria);

// "Banco b / Ag. c-d / nome" of the current row; empty when closed or empty.
QString retornaInformacoesAgencia(const db::DataSet& myQuery);
QString formataValorHomologNet(rtl::Currency valor);  // "1234.50"
QString formataInteiroHomologNet(rtl::Currency valor);
// "'a','b'" for an IN list; each code a quoted literal. Empty for a blank input.
QString eventosParaConsulta(const QString& eventos);

// The eSocial rubric natures, each with the filter on the payroll item's kind
// it admits ("tipo='V'"). The table belongs to the events' classification,
// which installs it at start-up (core::ganchos()); until then it holds the
// "do not send" row alone.
struct TNaturezaRubrica {
  QString codigo;
  QString descricao;
  QString condicao;
};
struct TNaturezasRubricas {
  std::vector<TNaturezaRubrica> linhas;
};
// "codigo - descricao" of row `index`; empty outside the table.
QString formatDescricaoESocial(int index);

// The provision keys of a payment group, in the key list's order: vacation
// ("prov_" and "_Fer") and 13th salary ("prov_" and "_Dec").
QStringList getCamposProvisaoFeriasGrupoPagamento();
QStringList getCamposProvisaoDecimoGrupoPagamento();

// Accounting masks, from fp_parametros_gerais when none is given.
QString getMascaraContabil();
int getIndiceMascaraContabil(const QString& cMask = {});
bool isSintetica(const QString& cConta, const QString& cMask = {});

// The limits of fp_eventos (0 when absent); a limit counts only above 0.
bool inLimiteEvento(const QString& cCodEvento, rtl::Currency& valorMinimo, rtl::Currency& valorMaximo,
                    rtl::Currency nValor);
QString getWhereRateioCompetencia(int mes, int ano);

// Field definitions added to the caller's in-memory data set.
void criarCamposParametrosSefip(db::DataSet& dataSet);
void CriarCamposParametrosDirf(db::DataSet& dataSet);
enum class TFinalidadeResumoFaltas { tfFerias, tfOutros };
std::unique_ptr<db::MemDataSet> getTabelaTmpResumoFaltas(TFinalidadeResumoFaltas finalidade);

bool habilitarSagres();
bool habilitarReaberturaPeriodos();
QString habilitarSagresEstados();  // "MG;SP"

}  // namespace kelpo::ui::folha
