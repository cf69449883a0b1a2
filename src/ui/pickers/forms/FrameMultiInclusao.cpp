#include "ui/pickers/forms/FrameMultiInclusao.h"

#include "core/db/QueryBuilder.h"
#include "core/db/uConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/MessageDialogs.h"

#include <QSet>
#include <QToolButton>
#include <exception>

namespace kelpo::ui {

namespace {

const QString kPreExistente = QStringLiteral("registroPreExistente");

struct TMontagem {
  const char* caption;
  const char* tabela;
  const char* campoOrigem;
  const char* campoSelecionado;
};

// By TTipoMontagem; the two family kinds first.
const TMontagem kMontagens[] = {
    {"Seleção de cargos", "cargos", "codigo", ""},
    {"Seleção de funções", "funcoes", "codigo", ""},
    {"Seleção de habilidades", "tabela_habilidades", "id", "idHabilidade"},
    {"Seleção de competências", "tabela_competencias", "id", "idCompetencia"},
    {"Seleção de características", "tabela_caracteristicas", "id", "idCaracteristica"},
    {"Seleção de habilidades", "tabela_habilidades", "id", "idHabilidade"},
    {"Seleção de competências", "tabela_competencias", "id", "idCompetencia"},
    {"Seleção de cargos pretendidos", "cargos", "codigo", "codCargo"},
    {"Seleção de exames", "smt_tabela_exames", "id", "idTipoExame"},
    {"Seleção de idiomas", "tabela_idiomas", "id", "idIdioma"},
    {"Seleção de departamentos", "departamentos", "codigo", "codigo"},
    {"Seleção de hierarquias", "hierarquias", "codigo", "codigo"},
    {"Seleção de Colaboradores", "pessoas", "id", "codigo"},
};

bool familia(TTipoMontagem t) {
  return t == tpFamiliaCargo || t == tpFamiliaFuncao;
}

}  // namespace

TFormFrameMultiInclusao::TFormFrameMultiInclusao(QWidget* parent) : TFormFrameSelecaoLinear(parent) {
  setObjectName(QStringLiteral("FormFrameMultiInclusao"));
  TFrameSelecaoLinearModelo* f = FrameSelecaoLinear;
  // One row at a time keeps its mark; the move-all buttons stay the frame's.
  disconnect(f->btnSeleciona, &QToolButton::clicked, f, nullptr);
  disconnect(f->btnNaoSeleciona, &QToolButton::clicked, f, nullptr);
  disconnect(f->DBGridSelecao, &QAbstractItemView::doubleClicked, f, nullptr);
  connect(f->btnSeleciona, &QToolButton::clicked, this, [this] { Seleciona(); });
  connect(f->btnNaoSeleciona, &QToolButton::clicked, this, [this] { NaoSeleciona(); });
  connect(f->DBGridSelecao, &QAbstractItemView::doubleClicked, this, [this] { Seleciona(); });
  connect(f->DBGridSelecionados, &QAbstractItemView::doubleClicked, this, [this] { NaoSeleciona(); });
}

void TFormFrameMultiInclusao::colunas(bool codigoVisivel, bool idDireita) {
  TFrameSelecaoLinearModelo* f = FrameSelecaoLinear;
  const QString titulo = lTipoMontagem == tpColaborador ? QStringLiteral("ID") : QStringLiteral("Código");
  f->DBGridSelecao->SetColumns({widgets::GridColumn(fCampoOrigem, titulo),
                                widgets::GridColumn(QStringLiteral("nome"), QStringLiteral("Nome"))});
  f->DBGridSelecionados->SetColumns({idDireita
                                         ? widgets::GridColumn(QStringLiteral("id"), QStringLiteral("ID"))
                                         : widgets::GridColumn(fCampoOrigem, titulo),
                                     widgets::GridColumn(QStringLiteral("nome"), QStringLiteral("Nome"))});
  f->DBGridSelecao->setColumnHidden(0, !codigoVisivel);
  f->DBGridSelecionados->setColumnHidden(0, !codigoVisivel);
}

void TFormFrameMultiInclusao::preparar(db::DataSet& origem) {
  TFrameSelecaoLinearModelo* f = FrameSelecaoLinear;
  f->setCampoCodigo(fCampoOrigem);
  for (db::MemDataSet* ds : {f->tmpSelecao.get(), f->tmpSelecionados.get()}) {
    ds->CopyStructure(origem);
    ds->AddField(kPreExistente, rtl::Variant::Type::Boolean);
    ds->CreateDataSet();
  }
}

void TFormFrameMultiInclusao::montar(TTipoMontagem tipo, db::DataSet* selecionados) {
  const TMontagem& m = kMontagens[tipo];
  lTipoMontagem = tipo;
  SetCaption(QString::fromUtf8(m.caption));
  fCampoOrigem = QString::fromLatin1(m.campoOrigem);
  fCampoSelecionado = QString::fromLatin1(m.campoSelecionado);
  dsRegsSelecionados = selecionados;
  colunas(tipo == tpCandidatoCargoPretendido, tipo == tpDepartamento || tipo == tpHierarquia);
  core::TQueryBuilder b(QString::fromLatin1(m.tabela), QString(), true);
  if (tipo == tpColaborador) {
    b.setFields(QStringLiteral("ID, NOME"));
    b.addWhere(QStringLiteral("INATIVO <> '1'"));
  }
  b.setOrderBy(QStringLiteral("nome"));
  std::unique_ptr<db::Query> q = b.CreateQuery(true);
  preparar(*q);
  QSet<QString> ligados;
  if (selecionados && selecionados->Active()) {
    const int c = selecionados->FieldByName(fCampoSelecionado).Index();
    for (int r = 0; r < selecionados->RecordCount(); ++r)
      ligados.insert(selecionados->valueAt(r, c).toString().trimmed());
    selecionados->First();
  }
  TFrameSelecaoLinearModelo* f = FrameSelecaoLinear;
  for (q->First(); !q->Eof(); q->Next()) {
    const bool ligado = ligados.contains(q->FieldByName(fCampoOrigem).AsString().trimmed());
    db::DataSet& destino = ligado ? *f->tmpSelecionados : *f->tmpSelecao;
    TFrameModeloDBSelecao::copiarLinha(*q, destino, true);
    if (!ligado) {
      destino.Edit();
      destino.FieldByName(kPreExistente).SetValue(rtl::Variant());
      destino.Post();
    }
  }
  f->tmpSelecao->First();
  f->tmpSelecionados->First();
}

void TFormFrameMultiInclusao::montarFamilia(TTipoMontagem tipo, const QString& codFamilia) {
  const TMontagem& m = kMontagens[tipo];
  lTipoMontagem = tipo;
  p_lPK = codFamilia;
  SetCaption(QString::fromUtf8(m.caption));
  fCampoOrigem = QStringLiteral("codigo");
  colunas(true, false);
  TFrameSelecaoLinearModelo* f = FrameSelecaoLinear;
  auto consulta = [&](const QString& condicao) {
    core::TQueryBuilder b(QString::fromLatin1(m.tabela), QString(), true);
    b.addWhere(condicao, db::Params{{QStringLiteral("familia"), codFamilia}});
    b.setOrderBy(QStringLiteral("nome"));
    return b.CreateQuery(true);
  };
  std::unique_ptr<db::Query> livres =
      consulta(QStringLiteral("(CODFAMILIA IS NULL) OR  (CODFAMILIA <> :familia)"));
  std::unique_ptr<db::Query> daFamilia = consulta(QStringLiteral("CODFAMILIA = :familia"));
  preparar(*livres);
  for (livres->First(); !livres->Eof(); livres->Next()) {
    TFrameModeloDBSelecao::copiarLinha(*livres, *f->tmpSelecao, false);
    f->tmpSelecao->Edit();
    f->tmpSelecao->FieldByName(kPreExistente).SetValue(rtl::Variant());
    f->tmpSelecao->Post();
  }
  for (daFamilia->First(); !daFamilia->Eof(); daFamilia->Next())
    TFrameModeloDBSelecao::copiarLinha(*daFamilia, *f->tmpSelecionados, true);
  f->tmpSelecao->First();
  f->tmpSelecionados->First();
}

void TFormFrameMultiInclusao::mover(db::DataSet& de, db::DataSet& para) {
  para.Append();
  for (int i = 0; i < para.FieldCount(); ++i)
    if (const db::Field* origem = de.FindField(para.Fields(i).FieldName()))
      para.Fields(i).SetValue(origem->Value());
  para.Post();
  de.Delete();
}

void TFormFrameMultiInclusao::Seleciona() {
  TFrameSelecaoLinearModelo* f = FrameSelecaoLinear;
  if (f->tmpSelecao->IsEmpty() || !f->btnSeleciona->isEnabled()) return;
  mover(*f->tmpSelecao, *f->tmpSelecionados);
  f->putSelecionados();
}

void TFormFrameMultiInclusao::NaoSeleciona() {
  TFrameSelecaoLinearModelo* f = FrameSelecaoLinear;
  if (f->tmpSelecionados->IsEmpty() || !f->btnNaoSeleciona->isEnabled()) return;
  mover(*f->tmpSelecionados, *f->tmpSelecao);
  f->putSelecionados();
}

bool TFormFrameMultiInclusao::gravarFamilia() {
  const bool cargos = lTipoMontagem == tpFamiliaCargo;
  const QString tabela = QString::fromLatin1(kMontagens[lTipoMontagem].tabela);
  db::Connection& c = core::getConnection();
  db::DataSet& direita = *FrameSelecaoLinear->tmpSelecionados;
  c.BeginTrans();
  try {
    QSet<QString> existentes;
    for (const db::Row& linha : c.Query(QStringLiteral("select codigo from ") + tabela).rows)
      existentes.insert(linha[0].toString().trimmed());
    QSet<QString> escolhidos;
    for (int r = 0; r < direita.RecordCount(); ++r) {
      const QString codigo =
          direita.valueAt(r, direita.FieldByName(QStringLiteral("codigo")).Index()).toString();
      if (!existentes.contains(codigo.trimmed())) {
        widgets::MessageDlg(
            cargos ? QStringLiteral("Cargo não localizado.") : QStringLiteral("Função não localizada."),
            widgets::MsgDlgType::Error, widgets::mbOK, widgets::mrNone,
            QStringLiteral("Atualização inválida"));
        throw std::runtime_error("registro ausente");
      }
      escolhidos.insert(codigo.trimmed());
      c.Execute(QStringLiteral("update ") + tabela +
                    QStringLiteral(" set codfamilia = :familia where codigo = :codigo"),
                db::Params{{QStringLiteral("familia"), p_lPK}, {QStringLiteral("codigo"), codigo}});
    }
    const db::ResultSet antigos = c.Query(
        QStringLiteral("select codigo from ") + tabela + QStringLiteral(" where codfamilia = :familia"),
        db::Params{{QStringLiteral("familia"), p_lPK}});
    for (const db::Row& linha : antigos.rows)
      if (!escolhidos.contains(linha[0].toString().trimmed()))
        c.Execute(QStringLiteral("update ") + tabela +
                      QStringLiteral(" set codfamilia = null where codigo = :codigo"),
                  db::Params{{QStringLiteral("codigo"), linha[0]}});
    c.CommitTrans();
  } catch (const std::exception&) {
    c.RollbackTrans();
    widgets::MessageDlg(cargos ? QStringLiteral("Erro na atualização do cadastro de cargos.")
                               : QStringLiteral("Erro na atualização do cadastro de funções."),
                        widgets::MsgDlgType::Error, widgets::mbOK, widgets::mrNone,
                        QStringLiteral("Atualização inválida"));
    return false;
  }
  widgets::MessageDlg(cargos ? QStringLiteral("Atualização do cadastro de cargos efetuado com sucesso.")
                             : QStringLiteral("Atualização do cadastro de funções efetuada com sucesso."),
                      widgets::MsgDlgType::Warning, widgets::mbOK, widgets::mrNone,
                      QStringLiteral("Atualização efetuada"));
  return true;
}

void TFormFrameMultiInclusao::btnSalvarClick() {
  TFormModelo::btnSalvarClick();
  FrameSelecaoLinear->putSelecionados();
  if (familia(lTipoMontagem)) {
    // A rolled-back write is no confirmation: the screen hears Cancel.
    SetModalResult(gravarFamilia() ? widgets::mrOk : widgets::mrCancel);
    return;
  }
  p_dsResultado = FrameSelecaoLinear->tmpSelecionados.get();
  SetModalResult(widgets::mrOk);
}

}  // namespace kelpo::ui
