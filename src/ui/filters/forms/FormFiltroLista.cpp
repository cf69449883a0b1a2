#include "ui/filters/forms/FormFiltroLista.h"

#include "core/base/ApiUtil.h"
#include "core/db/QueryBuilder.h"
#include "core/db/uConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "ui/filters/forms/FormFiltro.h"

namespace kelpo::ui {

TFormFiltroLista::TFormFiltroLista(QWidget* owner) : TFormModeloLista(owner) {
  setObjectName(QStringLiteral("FormFiltroLista"));
  SetCaption(QStringLiteral("Filtros"));
  rotina = owner ? owner->objectName() : QString();
  ControleAcesso1->PontoPrincipal = QStringLiteral("cadastro_filtros");
  DBGrid1->SetColumns({widgets::GridColumn(QStringLiteral("nome"), QStringLiteral("Nome"), 300),
                       widgets::GridColumn(QStringLiteral("usuario"), QStringLiteral("Proprietário"), 150)});
  connect(btnAlterar, &TImageButton::acionado, this, [this] { btnAlterarClick(); });
  connect(DataSource1, &widgets::DataSource::dataChange, this, [this] { dadosAlterados(); });
  listar();
}

TFormFiltroLista::~TFormFiltroLista() = default;

QString TFormFiltroLista::proprietarioSistema() {
  return QStringLiteral("Administrador do sistema");
}

void TFormFiltroLista::listar() {
  auto q = std::make_unique<db::Query>(core::getConnection());
  q->SetSQL(QStringLiteral(
      "select f.*, coalesce(u.usuario, :admin) as usuario from filtros f"
      " left join usuarios u on u.id = f.idUsuarioCadastro"
      " where f.aplicativo = 'Torvik' and f.modulo = :modulo and f.rotina = :rotina"
      " and (f.restritoUsuario = '0' or f.idUsuarioCadastro = :usuario) order by u.usuario, f.nome"));
  q->Parameters()
      .set(QStringLiteral("admin"), proprietarioSistema())
      .set(QStringLiteral("modulo"), core::getModuleName())
      .set(QStringLiteral("rotina"), rotina)
      .set(QStringLiteral("usuario"), getUserId());
  q->Open();
  setDataSetProprio(std::move(q));
  dadosAlterados();
}

void TFormFiltroLista::FormShow() {
  TFormModeloLista::FormShow();
  baseBuilder = fBuilder_;
  if (!baseBuilder)
    if (auto* dono = dynamic_cast<TFormModelo*>(parentWidget())) baseBuilder = dono->getBuilder();
  dadosAlterados();
}

void TFormFiltroLista::dadosAlterados() {
  db::DataSet* ds = dataSet();
  const bool dono = ds && ds->Active() && !ds->IsEmpty() &&
                    ds->FieldByName(QStringLiteral("idUsuarioCadastro")).AsInteger() == getUserId();
  for (TImageButton* b : {btnAlterar, btnExcluir}) b->setEnabled(ControleAcesso1->temAcesso(b) && dono);
}

void TFormFiltroLista::abrirEditor(int idFiltro) {
  if (!baseBuilder && !fBuilder_)
    if (auto* dono = dynamic_cast<TFormModelo*>(parentWidget())) baseBuilder = dono->getBuilder();
  auto editor =
      widgets::Form::create<TFormFiltro>(this, idFiltro, rotina, baseBuilder ? baseBuilder : fBuilder_);
  if (editor->ShowModal() == widgets::mrOk) {
    resultModal = widgets::mrOk;
    listar();
  }
}

void TFormFiltroLista::btnSalvarClick() {
  abrirEditor(0);
}

void TFormFiltroLista::btnAlterarClick() {
  db::DataSet* ds = dataSet();
  if (ds && ds->Active() && !ds->IsEmpty()) abrirEditor(ds->FieldByName(QStringLiteral("id")).AsInteger());
}

void TFormFiltroLista::excluir() {
  db::DataSet* ds = dataSet();
  if (!ds || !ds->Active() || ds->IsEmpty()) return;
  const db::Params id{{QStringLiteral("id"), ds->FieldByName(QStringLiteral("id")).AsInteger()}};
  db::Connection& c = core::getConnection();
  c.Execute(QStringLiteral("delete from filtro_campos where idFiltro = :id"), id);
  c.Execute(QStringLiteral("delete from filtro_ordens where idFiltro = :id"), id);
  c.Execute(QStringLiteral("delete from filtros where id = :id"), id);
  listar();
}

widgets::TModalResult TFormFiltroLista::ShowModal() {
  TFormModeloLista::ShowModal();
  return resultModal;
}

}  // namespace kelpo::ui
