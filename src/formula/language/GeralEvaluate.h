// The context of general-use formulas: the competence being worked on, the
// payment period, the employee and the employee's dependants, and two
// functions that read a value from a table or from a query. The datasets
// stay the caller's; the queries the context runs are its own.
#pragma once

#include "formula/language/Evaluate.h"

#include <map>
#include <memory>

namespace kelpo::formula {

class TGeralEvaluate : public TEvaluate {
 public:
  TGeralEvaluate(TLexico& tokens, TFormulaType resultType);
  ~TGeralEvaluate() override;

  // Settles the competence (and reloads the employee's values when asked), then runs.
  rtl::Variant evaluate() override;

  void setCompetencia(int mes, int ano);
  void setPeriodoPagamento(int mes, int ano);
  void setRecarregarVariaveis(bool recarregar) { recarregarVariaveisAutomatico = recarregar; }
  void setColaborador(db::DataSet* dataSet);
  // EKelpoException when no employee dataset was given first.
  void setDependentes(db::DataSet* dataSet);

  QString dadoTabela(const TFunctionArgs& args);
  QString dadoConsulta(const TFunctionArgs& args);
  // Queries kept open by dadotabela and dadoconsulta.
  int consultasAbertas() const { return int(consultasTabelas.size()); }

 protected:
  TGeralEvaluate(TFormulaType resultType, DeferLoad);
  void loadDefs() override;
  virtual void loadVariaveisAutomaticamente() {}
  virtual void loadCompetencia();

  TObjectSupport* colaboradores = nullptr;
  bool recarregarVariaveisAutomatico = false;

 private:
  TVariable* competenciames_ = nullptr;
  TVariable* competenciaano_ = nullptr;
  TVariable* dataPgtoMes_ = nullptr;
  TVariable* dataPgtoAno_ = nullptr;
  bool competenciaDoChamador_ = false;
  std::map<QString, std::unique_ptr<db::DataSet>> consultasTabelas;
};

}  // namespace kelpo::formula
