// One payroll process (a row of fp_processos) with its competence's month
// and year and its payment group's name and payroll type, read-only for the
// calculators and screens; the description of a process code and the flags
// that ask calculated processes for a recalculation.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <cstdint>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::core {

enum class TProcessoGrupoPagamento { tmUltimoCalculado, tmUltimoAberto, tmUltimoFechado };

class TProcesso {
 public:
  TProcesso() = default;
  // The current record: the columns of fp_processos plus mes, ano, nome and
  // tipoFolha. "Processo inexistente" without a record.
  explicit TProcesso(db::DataSet& dataSet);
  explicit TProcesso(int idProcesso);
  // The monthly payroll of the group in the latest matching competence.
  TProcesso(int idGrupoPagamento, TProcessoGrupoPagamento tipoMovimentacao);

  int Id() const { return pId; }
  int IdCompetencia() const { return pIdCompetencia; }
  int IdCompetenciaPagto() const { return pIdCompetenciaPagto; }
  int IdGrupoPagamento() const { return pIdGrupoPagamento; }
  uint8_t Mes() const { return pMes; }
  uint16_t Ano() const { return pAno; }
  uint8_t MesAnt() const { return pMesAnt; }
  uint16_t AnoAnt() const { return pAnoAnt; }
  rtl::TDateTime DataInicio() const { return pInicio; }
  rtl::TDateTime DataFim() const { return pFim; }
  rtl::TDateTime DataPagamento() const { return pDataPagamento; }
  rtl::TDateTime DataCalculo() const { return pDataCalculo; }
  QString Processo() const { return pProcesso; }
  QString ProcessoPredominante() const { return pProcessoPredominante; }
  QString GrupoNome() const { return pGrupoNome; }
  bool Fechado() const { return pFechado; }
  bool Rateado() const { return pRateado; }
  bool RateadoAlterado() const { return pRateadoAlterado; }
  bool Calculado() const { return pCalculado; }
  bool Alterado() const { return pAlterado; }
  bool Bloqueado() const { return pBloqueado; }
  QString TipoFolhaComplementar() const { return pTipoFolhaComplementar; }
  QString Certificado() const { return pCertificado; }
  QString TipoFolha() const { return pTipoFolha; }
  bool isRRA() const { return pRRA; }
  int IdProcPagamento() const { return pIdProcPagamento; }
  bool ApuracaoPontoAutomatica() const { return pApuracaoPontoAutomatica; }
  rtl::TDateTime ApuracaoPontoInicio() const { return pApuracaoPontoInicio; }
  rtl::TDateTime ApuracaoPontoFim() const { return pApuracaoPontoFim; }

  bool isUltimoProcesso() const { return pUltimoProcesso; }
  bool calcularAdt13() const { return pCalcAdt13; }
  bool isPagamentoParcial() const { return pPagamentoParcial; }
  bool isPagamentoParcialOrigem() const { return pPagamentoParcialOrigem; }
  double getPercPagamentoParcial() const { return pPercPagamentoParcial.toDouble(); }
  bool isDissidio() const;

  QString getDescricaoProcesso() const;
  QString getMesExtenso() const;
  QString getAnoMes() const;     // "202403"
  QString getAnoMesAnt() const;  // the month before, "202402"

  void setId(int v) { pId = v; }
  void setMes(uint8_t v) { pMes = v; }
  void setAno(uint16_t v) { pAno = v; }
  void setMesAnt(uint8_t v) { pMesAnt = v; }
  void setAnoAnt(uint16_t v) { pAnoAnt = v; }
  void setDataInicio(rtl::TDateTime v) { pInicio = v; }
  void setDataCalculo(rtl::TDateTime v) { pDataCalculo = v; }
  void setTipoFolhaComplementar(const QString& v) { pTipoFolhaComplementar = v; }
  void setDataFim(rtl::TDateTime v) { pFim = v; }
  void setDataPagamento(rtl::TDateTime v) { pDataPagamento = v; }
  void setProcesso(const QString& v) { pProcesso = v; }
  void setProcessoPredominante(const QString& v) { pProcessoPredominante = v; }
  void setGrupoNome(const QString& v) { pGrupoNome = v; }
  void setFechado(bool v) { pFechado = v; }
  void setCalculado(bool v) { pCalculado = v; }
  void setRateado(bool v) { pRateado = v; }
  void setRateadoAlterado(bool v) { pRateadoAlterado = v; }
  void setAlterado(bool v) { pAlterado = v; }
  void setBloqueado(bool v) { pBloqueado = v; }
  void setIdCompetencia(int v) { pIdCompetencia = v; }
  void setIdCompetenciaPagto(int v) { pIdCompetenciaPagto = v; }
  void setIdGrupoPagamento(int v) { pIdGrupoPagamento = v; }
  void setCertificado(const QString& v) { pCertificado = v; }
  void setTipoFolha(const QString& v) { pTipoFolha = v; }
  void SetApuracaoPontoAutomatica(bool v) { pApuracaoPontoAutomatica = v; }
  void SetApuracaoPontoInicio(rtl::TDateTime v) { pApuracaoPontoInicio = v; }
  void SetApuracaoPontoFim(rtl::TDateTime v) { pApuracaoPontoFim = v; }

 private:
  void carregar(const QString& condicao, const QString& ordem, int valor);
  void setPropriedades(db::DataSet& ds);

  int pId = 0;
  int pIdCompetencia = 0;
  int pIdCompetenciaPagto = 0;
  int pIdGrupoPagamento = 0;
  uint8_t pMes = 0;
  uint16_t pAno = 0;
  uint8_t pMesAnt = 0;
  uint16_t pAnoAnt = 0;
  rtl::TDateTime pInicio;
  rtl::TDateTime pFim;
  rtl::TDateTime pDataPagamento;
  rtl::TDateTime pDataCalculo;
  QString pProcesso;
  QString pProcessoPredominante;
  QString pGrupoNome;
  bool pFechado = false;
  bool pRateado = false;
  bool pRateadoAlterado = false;
  bool pCalculado = false;
  bool pAlterado = false;
  bool pBloqueado = false;
  bool pUltimoProcesso = false;
  QString pComplementoDescricao;
  QString pTipoFolhaComplementar;
  QString pCertificado;
  QString pTipoFolha;
  bool pCalcAdt13 = false;
  bool pRRA = false;
  bool pPagamentoParcial = false;
  bool pPagamentoParcialOrigem = false;
  int pIdProcPagamento = 0;
  rtl::Currency pPercPagamentoParcial;
  bool pApuracaoPontoAutomatica = false;
  rtl::TDateTime pApuracaoPontoInicio;
  rtl::TDateTime pApuracaoPontoFim;
};

QString getDescricaoProcesso(const QString& codProcesso, const QString& tipoFolha, const QString& complemento,
                             bool calcAdt13);
// Asks a calculated, open process for a recalculation; a blocked one only
// when forced, and then its apportionment is left as it is.
void alterarProcesso(int idProcesso, bool forcarBloqueado);
// The same for every such process of the group in the current payroll
// competence; `processo` (first three letters) narrows it to one kind.
void alterarProcessoGrupo(int idGrupoPagamento, const QString& processo);

}  // namespace kelpo::core
