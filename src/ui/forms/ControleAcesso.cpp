#include "ui/forms/ControleAcesso.h"

#include "core/base/Ganchos.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/MessageDialogs.h"

#include <QWidget>

namespace kelpo::ui {

namespace {

bool direito(const TCatalogoAcesso* c, const QString& ponto, const QString& operacao) {
  if (!c || !c->temAcesso) return true;
  if (c->getIdGrupo && c->getIdGrupo() == -1) return true;
  return c->temAcesso(ponto, operacao);
}

bool temRegistro(const TGridAcesso& g) {
  if (!g.DBGrid || !g.DBGrid->dataSource()) return false;
  const db::DataSet* ds = g.DBGrid->dataSource()->DataSet();
  return ds && ds->Active() && !ds->IsEmpty();
}

}  // namespace

void TControleAcesso::setModoConsulta(bool on) {
  modoConsulta_ = on;
  for (TGridAcesso& g : grids_) aplicarGrid(g);
}

namespace {
const char* const kSeguida = "kelpoFonteSeguida";
}

void TControleAcesso::addGrid(TGridAcesso item) {
  grids_.push_back(std::move(item));
  TGridAcesso& g = grids_.back();
  widgets::DataSource* fonte = g.DBGrid ? g.DBGrid->dataSource() : nullptr;
  if (!fonte || fonte->property(kSeguida).toBool()) return;
  // Follow every change of the grid's data: a record appears or goes.
  fonte->setProperty(kSeguida, true);
  g.segue = true;
  const size_t indice = grids_.size() - 1;
  connect(fonte, &widgets::DataSource::dataChange, this, [this, indice] {
    if (indice < grids_.size()) aplicarGrid(grids_[indice]);
  });
}

void TControleAcesso::ClearGrids() {
  for (TGridAcesso& g : grids_) {
    widgets::DataSource* fonte = g.DBGrid ? g.DBGrid->dataSource() : nullptr;
    if (!fonte || !g.segue) continue;
    disconnect(fonte, nullptr, this, nullptr);
    fonte->setProperty(kSeguida, false);
  }
  grids_.clear();
}

bool TControleAcesso::DefinirAcesso(bool disableShowMessages) {
  const auto catalogo = core::ganchos().obter<TCatalogoAcesso>();
  if (!ControlaAcesso) {
    for (TGridAcesso& g : grids_) g.inclusao = g.consulta = g.alteracao = g.exclusao = true;
    for (TPontoAcessoItem& p : pontos_) p.permitido = true;
    PermitirAcoes();
    return true;
  }
  if (catalogo && !direito(catalogo.get(), PontoPrincipal, {})) {
    if (!disableShowMessages) {
      if (PontoPrincipal.trimmed().isEmpty())
        widgets::MessageDlg(QStringLiteral("Não definido ponto de acesso."), widgets::MsgDlgType::Error,
                            widgets::mbOK, widgets::mrNone, QStringLiteral("Atenção"));
      else
        widgets::MessageDlg(QStringLiteral("Acesso negado. Favor contactar seu administrador"),
                            widgets::MsgDlgType::Error, widgets::mbOK, widgets::mrNone,
                            QStringLiteral("Acesso negado"));
    }
    return false;
  }
  // Entries declared without a point (the base forms' own) answer for the
  // form's main point.
  const auto ponto = [this](const QString& chave) { return chave.isEmpty() ? PontoPrincipal : chave; };
  for (TGridAcesso& g : grids_) {
    g.inclusao = direito(catalogo.get(), ponto(g.PontoAcesso), QStringLiteral("INC"));
    g.consulta = direito(catalogo.get(), ponto(g.PontoAcesso), QStringLiteral("CON"));
    g.alteracao = direito(catalogo.get(), ponto(g.PontoAcesso), QStringLiteral("ALT"));
    g.exclusao = direito(catalogo.get(), ponto(g.PontoAcesso), QStringLiteral("EXC"));
  }
  for (TPontoAcessoItem& p : pontos_) p.permitido = direito(catalogo.get(), ponto(p.PontoAcesso), p.Operacao);
  PermitirAcoes();
  return true;
}

void TControleAcesso::aplicarGrid(TGridAcesso& g) {
  const bool registro = temRegistro(g);
  // The insert control is only ever disabled here (enabled on an exempt
  // form): a button the form switched off stays off.
  if (g.CtrlInclusao && !ControlaAcesso) g.CtrlInclusao->setEnabled(true);
  if (g.CtrlInclusao && ControlaAcesso && !g.inclusao) g.CtrlInclusao->setEnabled(false);
  if (g.CtrlConsulta) g.CtrlConsulta->setEnabled(registro && g.consulta && !modoConsulta_);
  if (g.CtrlAlteracao) g.CtrlAlteracao->setEnabled(registro && g.alteracao && !modoConsulta_);
  if (g.CtrlExclusao) g.CtrlExclusao->setEnabled(registro && g.exclusao && !modoConsulta_);
}

void TControleAcesso::PermitirAcoes() {
  for (TGridAcesso& g : grids_) aplicarGrid(g);
  const bool comCatalogo = ControlaAcesso && core::ganchos().obter<TCatalogoAcesso>();
  for (TPontoAcessoItem& p : pontos_) {
    if (!p.Componente) continue;
    if (p.Visibilidade == TVisibilidade::vOcultar) {
      // A granted control is shown even when the design hid it.
      if (comCatalogo || !p.permitido) p.Componente->setVisible(p.permitido);
    } else if (!p.permitido) {
      p.Componente->setEnabled(false);
    }
  }
}

bool TControleAcesso::temAcesso(const QWidget* componente) const {
  if (!ControlaAcesso || !componente) return true;
  for (const TPontoAcessoItem& p : pontos_)
    if (p.Componente == componente) return p.permitido;
  for (const TGridAcesso& g : grids_) {
    if (g.CtrlInclusao == componente) return g.inclusao;
    if (g.CtrlConsulta == componente) return g.consulta;
    if (g.CtrlAlteracao == componente) return g.alteracao;
    if (g.CtrlExclusao == componente) return g.exclusao;
  }
  return true;
}

}  // namespace kelpo::ui
