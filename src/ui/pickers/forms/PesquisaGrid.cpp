#include "ui/pickers/forms/PesquisaGrid.h"

#include "platform/db/DataSet.h"
#include "platform/db/FilterExpression.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"

namespace kelpo::ui {

void filtrarSemCaixa(db::DataSet& ds, const QString& expressao) {
  ds.SetFiltered(false);
  ds.SetFilter(QString());
  if (expressao.isEmpty()) {
    ds.SetFilterPredicate({});
    return;
  }
  // Both sides lower-cased: names and keywords ignore case, and the
  // literals then meet the row's lower-cased text.
  std::shared_ptr<db::FilterExpression> filtro = db::FilterExpression::parse(expressao.toLower());
  filtro->bind([&ds](const QString& nome) { return ds.FieldByName(nome).Index(); });
  ds.SetFilterPredicate([filtro](const db::DataSet& linha) {
    db::Row valores;
    valores.reserve(size_t(linha.FieldCount()));
    for (int i = 0; i < linha.FieldCount(); ++i) {
      const db::Field& f = linha.Fields(i);
      if (f.DataType() == rtl::Variant::Type::String && !f.IsNull())
        valores.emplace_back(f.AsString().toLower());
      else
        valores.push_back(f.Value());
    }
    return filtro->evaluate(valores);
  });
  ds.SetFiltered(true);
}

QString pesquisarDataSet(widgets::DBGrid* grid, const QString& texto, const TOpcoesPesquisaRapida& opcoes,
                         db::DataSet* companheiro) {
  db::DataSet* ds = grid && grid->dataSource() ? grid->dataSource()->DataSet() : nullptr;
  if (!ds || !ds->Active()) return {};
  std::vector<TColunaPesquisa> colunas;
  auto incluir = [&](const db::Field* f) {
    if (f) colunas.emplace_back(f->FieldName(), f->DataType());
  };
  const std::vector<widgets::GridColumn>& grade = grid->Model().Columns();
  if (grade.empty())
    for (int i = 0; i < ds->FieldCount(); ++i) incluir(&ds->Fields(i));
  else
    for (const widgets::GridColumn& c : grade)
      if (!c.fieldName.isEmpty()) incluir(ds->FindField(c.fieldName));
  const QString expressao = expressaoPesquisa(colunas, texto, opcoes);
  ds->DisableControls();
  if (companheiro) companheiro->DisableControls();
  try {
    filtrarSemCaixa(*ds, expressao);
  } catch (...) {
    if (companheiro) companheiro->EnableControls();
    ds->EnableControls();
    throw;
  }
  if (companheiro) companheiro->EnableControls();
  ds->EnableControls();
  return expressao;
}

}  // namespace kelpo::ui
