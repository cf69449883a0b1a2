// The context of formulas computed per collaborator: the general context plus
// the employee's salary, hours, minimum wage, salary floor, payment group and
// union, and the payroll history and fixed entries of the employee.
#pragma once

#include "formula/language/GeralEvaluate.h"
#include "platform/rtl/Currency.h"

namespace kelpo::core {
class TQueryBuilder;
}

namespace kelpo::formula {

class TColaboradorEvaluate : public TGeralEvaluate {
 public:
  TColaboradorEvaluate(TLexico& tokens, TFormulaType resultType);
  ~TColaboradorEvaluate() override;

  void setValor(rtl::Currency v) { setMoney(valorinformado_, v); }
  void setSalarioMinimo(rtl::Currency v) { setMoney(salariominimo_, v); }
  void setPisoSalarial(rtl::Currency v) { setMoney(pisosalarial_, v); }
  void setSalarioMes(rtl::Currency v) { setMoney(salariomes_, v); }
  void setSalarioDia(rtl::Currency v) { setMoney(salariodia_, v); }
  void setSalarioHora(rtl::Currency v) { setMoney(salariohora_, v); }
  void setHorasMes(rtl::Currency v) { setMoney(horasmes_, v); }
  void setHorasSemana(rtl::Currency v) { setMoney(horassemana_, v); }
  void setHorasDsr(rtl::Currency v) { setMoney(horasdsr_, v); }
  void setDiasServicoMes(rtl::Currency v) { setMoney(diasServicoMes_, v); }
  void setRemuneracaoVariavel(rtl::Currency remuneracao, rtl::Currency baseCalculo);
  void setFinalidadeCalculo(const QString& finalidade);
  void setGrupoPagamento(db::DataSet* dataSet);
  void setSindicato(db::DataSet* dataSet);

  void loadGrupoPagamento();
  void loadSindicatos();
  void loadSalarioMinimo();

  rtl::Currency valorFicha(const TFunctionArgs& args);
  rtl::Currency valorFixoGeral(const TFunctionArgs& args);

 protected:
  TColaboradorEvaluate(TFormulaType resultType, DeferLoad);
  void loadDefs() override;
  void loadVariaveisAutomaticamente() override;
  void getObjectValue(const TTokenItem& item, TObjectSupport& object, rtl::Variant& value) override;
  // Conditions a descendant adds to the history query of valorficha.
  virtual void adicionaCondicoesBuilderValorFicha(core::TQueryBuilder& builder) {}

  void setMoney(TVariable* variable, rtl::Currency v) { variable->value = rtl::Variant(v); }
  // The current employee's id, null without an employee dataset.
  rtl::Variant idColaborador() const;

  TVariable *valorinformado_ = nullptr, *salariominimo_ = nullptr, *pisosalarial_ = nullptr,
            *salariomes_ = nullptr, *salariohora_ = nullptr, *salariodia_ = nullptr,
            *remuneracaovariavel_ = nullptr, *remuneracaobasecalculo_ = nullptr, *horasmes_ = nullptr,
            *horassemana_ = nullptr, *horasdsr_ = nullptr, *finalidadecalculo_ = nullptr,
            *diasServicoMes_ = nullptr;

 private:
  TObjectSupport* grupopagamento_ = nullptr;
  TObjectSupport* sindicato_ = nullptr;
  std::unique_ptr<db::DataSet> fixos_;           // every fixed entry, read once
  std::unique_ptr<db::DataSet> gruposProprios_;  // the payment groups this context loaded
  std::unique_ptr<db::DataSet> sindicatosProprios_;
};

}  // namespace kelpo::formula
