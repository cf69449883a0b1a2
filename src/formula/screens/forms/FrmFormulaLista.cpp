#include "formula/screens/forms/FrmFormulaLista.h"

#include "core/db/uConnection.h"
#include "core/util/Item.h"
#include "formula/screens/forms/FrmFormula.h"
#include "platform/db/Query.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "ui/lists/putGeral.h"

namespace kelpo::formula {

namespace {

QString descricaoTipo(const QString& tipoRetorno) {
  switch (tipoRetorno.isEmpty() ? u' ' : tipoRetorno.at(0).unicode()) {
    case u'V':
      return QStringLiteral("Valor");
    case u'D':
      return QStringLiteral("Data");
    case u'B':
      return QStringLiteral("Lógico");
    case u'T':
      return QStringLiteral("Texto");
    default:
      return {};
  }
}

}  // namespace

TFormFormulaLista::TFormFormulaLista(QWidget* parent) : ui::TFormModeloLista(parent) {
  setObjectName(QStringLiteral("FormFormulaLista"));
  SetCaption(QStringLiteral("Lista: Fórmulas"));
  ControleAcesso1->PontoPrincipal = QStringLiteral("cadastro_formulas");
  DBGrid1->SetColumns({{QStringLiteral("codigo"), QStringLiteral("Código")},
                       {QStringLiteral("nome"), QStringLiteral("Nome")},
                       {QStringLiteral("descTipoFormula"), QStringLiteral("Tipo de retorno")},
                       {QStringLiteral("descFinalidade"), QStringLiteral("Finalidade")}});
  connect(btnAlterar, &ui::TImageButton::acionado, this, [this] { btnAlterarClick(); });
}

TFormFormulaLista::~TFormFormulaLista() = default;

QString TFormFormulaLista::condicao() const {
  return QStringLiteral("finalidade='UG' or finalidade = 'IN' or finalidade='PT'");
}

void TFormFormulaLista::carregarConsulta() {
  auto q = std::make_unique<db::Query>();
  q->SetConnection(core::getConnection());
  const QString onde = condicao();
  q->SetSQL(QStringLiteral("select * from formulas%1 order by codigo")
                .arg(onde.isEmpty() ? QString() : QStringLiteral(" where ") + onde));
  q->SetUpdateTable(QStringLiteral("formulas"));
  q->SetKeyFields(QStringLiteral("codigo"));
  q->AddField(QStringLiteral("descTipoFormula"), rtl::Variant::Type::String, 20, db::FieldKind::Calculated);
  q->AddField(QStringLiteral("descFinalidade"), rtl::Variant::Type::String, 40, db::FieldKind::Calculated);
  auto finalidades = std::make_shared<rtl::TStringList>();
  ui::putFinalidadesFormulas(*finalidades);
  q->OnCalcFields = [finalidades](db::DataSet& ds) {
    ds.FieldByName(QStringLiteral("descTipoFormula"))
        .SetAsString(descricaoTipo(ds.FieldByName(QStringLiteral("tipoRetorno")).AsString()));
    const int i = core::getIndice(ds.FieldByName(QStringLiteral("finalidade")).AsString(), finalidades.get());
    ds.FieldByName(QStringLiteral("descFinalidade"))
        .SetAsString(i < 0 ? QString() : core::getDescricao(i, finalidades.get()));
  };
  q->Open();
  consulta_ = q.get();
  DataSource1->SetDataSet(q.get());
  setDataSetProprio(std::move(q));
}

void TFormFormulaLista::FormShow() {
  if (!consulta_) carregarConsulta();
  ui::TFormModeloLista::FormShow();
}

widgets::TModalResult TFormFormulaLista::cadastroFormula() {
  return criarFormula(dataSet());
}

void TFormFormulaLista::btnSalvarClick() {
  ui::TFormModeloLista::btnSalvarClick();
  cadastroFormula();
  if (db::DataSet* ds = dataSet(); ds && ds->State() != db::dsBrowse) ds->Cancel();
}

void TFormFormulaLista::btnAlterarClick() {
  if (db::DataSet* ds = dataSet(); ds && ds->Active() && !ds->IsEmpty()) cadastroFormula();
}

TFormFormulaFolhaLista::TFormFormulaFolhaLista(QWidget* parent) : TFormFormulaLista(parent) {
  setObjectName(QStringLiteral("FormFormulaFolhaLista"));
  setProperty("helpKeyword", QStringLiteral("manual_usuario:fp:fp_formulas_calculo"));
}

widgets::TModalResult TFormFormulaFolhaLista::cadastroFormula() {
  return criarFormulaFolha(dataSet());
}

}  // namespace kelpo::formula
