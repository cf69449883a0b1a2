// The context of payroll event formulas. The payroll calculation fills it
// before each event of each employee, points it at the entry being
// calculated and hands it the callbacks through which a formula reads and
// changes the calculation. Datasets, entries and bases stay the engine's.
#pragma once

#include "formula/language/ColaboradorEvaluate.h"
#include "platform/rtl/DateTime.h"

#include <map>

namespace kelpo::formula {

// What the context reads and writes of an entry of the calculation.
class TVerba {
 public:
  virtual ~TVerba() = default;
  virtual QString getEvento() const = 0;  // the event's code
  virtual rtl::Currency getReferencia() const = 0;
  virtual void setReferencia(rtl::Currency referencia) = 0;
  virtual void setComplemento(const QString& complemento) = 0;
};

// The bases of the calculation as the context reads them.
struct TValoresBase {
  rtl::Currency normal, ferias, decimo;
};
struct TBases {
  // The paying source keeps two amounts of each kind; the formula sees their sum.
  TValoresBase previdencia[2];
  TValoresBase previdenciaPropria, previdenciaEspecial, irrf;
  rtl::Currency fgtsNormal, fgtsDecimo;
  rtl::Currency salarioFamilia, contribSindical, valeTransporte;
};

// Entries calculated so far, by event code.
using TVerbas = std::map<QString, TVerba*>;

class TFolhaEvaluate : public TColaboradorEvaluate {
 public:
  using TFuncaoCalculoEvento = std::function<TVerba*(const QString& evento, rtl::Currency valor,
                                                     rtl::Currency referencia, bool provisao)>;
  using TFuncaoPensao =
      std::function<rtl::Currency(rtl::Currency, rtl::Currency, int, int, const QString& evento, bool)>;
  using TFuncaoEvento = std::function<void(const QString& evento)>;
  using TFuncaoValorEvento = std::function<rtl::Currency(const QString& codigo)>;
  using TFuncaoPercentual = std::function<rtl::Currency(const QString& codigo, const QString& tipo)>;
  using TFuncaoProjetar =
      std::function<rtl::Currency(const QString& evento, rtl::Currency desejado, const QStringList& ignorar)>;

  TFolhaEvaluate(TLexico& tokens, TFormulaType resultType);
  ~TFolhaEvaluate() override;

  // Runs as the general context does, then forgets the current entry.
  rtl::Variant evaluate() override;

  void setFuncaoCalculoEvento(TFuncaoCalculoEvento f) { funcaoCalculoEvento = std::move(f); }
  void setFuncaoPensao(TFuncaoPensao f) { funcaoPensao = std::move(f); }
  void setFuncaoRemoveEvento(TFuncaoEvento f) { funcaoRemoveEvento = std::move(f); }
  void setFuncaoValorCalculado(TFuncaoValorEvento f) { funcaoValorCalculado = std::move(f); }
  void setFuncaoMovimentoMensalBeneficio(TFuncaoValorEvento f) {
    funcaoMovimentoMensalBeneficio = std::move(f);
  }
  void setFuncaoPercentualIndividualBeneficio(TFuncaoPercentual f) {
    funcaoPercentualIndividualBeneficio = std::move(f);
  }
  void setFuncaoProjetarValorBruto(TFuncaoProjetar f) { funcaoProjetarValorBruto = std::move(f); }
  void setFuncaoProjetarValorLiquido(TFuncaoProjetar f) { funcaoProjetarValorLiquido = std::move(f); }

  void setVerba(TVerba* verba);
  TVerba* getVerba() const { return verba_; }
  void setVerbas(const TVerbas* verbas) { verbas_ = verbas; }
  void setFixo(db::DataSet* dataSet) { fixo_ = dataSet; }
  void setExtra(db::DataSet* dataSet) { extra_ = dataSet; }
  void setFpEvento(db::DataSet* dataSet);
  void setIdProcesso(int64_t id) { idProcesso_ = id; }

  void setRemuneracoes(rtl::Currency salarioMinimo, rtl::Currency pisoSalarial, rtl::Currency salarioMes,
                       rtl::Currency salarioDia, rtl::Currency salarioHora, rtl::Currency salarioBaseMes,
                       rtl::Currency salarioBaseDia, rtl::Currency salarioBaseHora,
                       rtl::Currency gratificacaoFixa, rtl::Currency salarioCompostoMes,
                       rtl::Currency salarioCompostoDia, rtl::Currency salarioCompostoHora);
  void setCargaHoraria(rtl::Currency mensal, rtl::Currency semanal, rtl::Currency dsr);
  void setTotais(rtl::Currency vantagens, rtl::Currency descontos, rtl::Currency liquido);
  void setBases(const TBases& bases);
  void setPeriodo(rtl::TDateTime inicio, rtl::TDateTime fim, rtl::TDateTime inicioPonto,
                  rtl::TDateTime fimPonto);
  void setProcessamento(const QString& processamento, const QString& tipoProcesso,
                        const QString& tipoProcessoComplementar);
  void setQuotas(int quotas);
  void setRetornoFerias(bool retorno);
  void setDataRescisao(rtl::TDateTime data);
  void setCompFatorGerador(int mes);
  void setCompetenciaCalculo(int mes, int ano);
  // Dependants for income tax and for family allowance.
  void setDependentes(int ir, int salarioFamilia);
  using TGeralEvaluate::setDependentes;
  // Fifteen day counts in their fixed order, then the cash-bonus flag.
  void setDias(const std::array<rtl::Currency, 15>& dias, bool abonoPecuniario);
  void setValoresSemanas(const std::array<rtl::Currency, 5>& valores);
  void setFeriadosSemanas(const std::array<int, 5>& feriados);
  void setRescisaoInfo(const QString& codigoSaque, const QString& causaRescisao,
                       int diasAvisoPrevioIndenizado);

 protected:
  TFolhaEvaluate(TFormulaType resultType, DeferLoad);
  void loadDefs() override;
  void adicionaCondicoesBuilderValorFicha(core::TQueryBuilder& builder) override;

 private:
  void set(const char* nome, const rtl::Variant& valor);
  // The fixed or extra entry of the event: the current employee's when the
  // dataset has people; the dataset's row is restored.
  bool localizarLancamento(db::DataSet* dataSet, const QString& evento, rtl::Currency* valor);
  rtl::Currency projetar(const TFunctionArgs& args, const TFuncaoProjetar& funcao, const QString& nome);

  TFuncaoCalculoEvento funcaoCalculoEvento;
  TFuncaoPensao funcaoPensao;
  TFuncaoEvento funcaoRemoveEvento;
  TFuncaoValorEvento funcaoValorCalculado;
  TFuncaoValorEvento funcaoMovimentoMensalBeneficio;
  TFuncaoPercentual funcaoPercentualIndividualBeneficio;
  TFuncaoProjetar funcaoProjetarValorBruto;
  TFuncaoProjetar funcaoProjetarValorLiquido;

  TVerba* verba_ = nullptr;
  const TVerbas* verbas_ = nullptr;
  db::DataSet* fixo_ = nullptr;
  db::DataSet* extra_ = nullptr;
  int64_t idProcesso_ = 0;
  TObjectSupport* evento_ = nullptr;
};

}  // namespace kelpo::formula
