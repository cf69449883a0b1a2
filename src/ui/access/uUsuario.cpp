#include "ui/access/uUsuario.h"

#include "core/db/uConnection.h"
#include "core/util/uSessaoUsuario.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"

#include <QObject>

namespace kelpo::ui {

TUsuario::TUsuario(db::DataSet* qryUsuario, const QString& token) {
  SetUsuario(qryUsuario);
  if (!isAdmin()) pToken = token;
  sessao = std::make_unique<core::TSessaoUsuario>();
}

TUsuario::~TUsuario() = default;

void TUsuario::SetUsuario(db::DataSet* q) {
  listaHierarquias.clear();
  listaHierarquiasLotacao.clear();
  listaDepartamentos.clear();
  if (!q) {
    pId = -1;
    pIdGrupo = -1;
    pGrupo = QStringLiteral("Administradores do Sistema");
    pLogin = QStringLiteral("admin");
    pNome = QStringLiteral("Administrador");
    return;
  }
  pId = q->FieldByName(QStringLiteral("id")).AsInteger();
  pIdGrupo = q->FieldByName(QStringLiteral("idgrupo")).AsInteger();
  pLogin = q->FieldByName(QStringLiteral("usuario")).AsString();
  pNome = pLogin.trimmed();
  if (const db::Field* nome = q->FindField(QStringLiteral("nome"));
      nome && !nome->AsString().trimmed().isEmpty())
    pNome = nome->AsString().trimmed();
  const db::ResultSet g = core::getConnection().Query(
      QStringLiteral("select nome from grupos_usuario where id = :id"), {{QStringLiteral("id"), pIdGrupo}});
  pGrupo = g.rows.empty() ? QString() : g.rows[0][0].toString();
  // Empty lists mean "no restriction": a failure here must fail the login,
  // never let the user in unrestricted.
  listaHierarquias =
      codigosDoGrupo(QStringLiteral("grupos_usuario_hierarq"), QStringLiteral("codHierarquia"));
  listaDepartamentos =
      codigosDoGrupo(QStringLiteral("grupos_usuario_depart"), QStringLiteral("codDepartamento"));
}

QStringList TUsuario::codigosDoGrupo(const QString& tabela, const QString& coluna) const {
  // Built without the user's own restrictions: these are the restrictions.
  const db::ResultSet r = core::getConnection().Query(
      QStringLiteral("select %2 from %1 where idGrupo = :grupo order by %2").arg(tabela, coluna),
      {{QStringLiteral("grupo"), pIdGrupo}});
  QStringList codigos;
  for (const db::Row& row : r.rows) codigos << row[0].toString();
  return codigos;
}

bool TUsuario::hasRestricoes() const {
  return !getIgnorarFiltroPainel() && (!listaHierarquias.isEmpty() || !listaDepartamentos.isEmpty());
}

void TUsuario::addListaHierarquiasLotacao(const QString& codigo) {
  listaHierarquiasLotacao << codigo;
  if (codigo.size() > 2 && !listaHierarquiasLotacao.contains(codigo.left(2)))
    listaHierarquiasLotacao << codigo.left(2);
}

void TUsuario::adicionarHierarquias(const QStringList& codigos) {
  listaHierarquias.clear();
  listaHierarquiasLotacao.clear();
  for (const QString& c : codigos) {
    listaHierarquias << c;
    addListaHierarquiasLotacao(c);
  }
}

void TUsuario::reloadHierarquias() {
  adicionarHierarquias(
      codigosDoGrupo(QStringLiteral("grupos_usuario_hierarq"), QStringLiteral("codHierarquia")));
}

void TUsuario::reloadDepartamentos() {
  listaDepartamentos =
      codigosDoGrupo(QStringLiteral("grupos_usuario_depart"), QStringLiteral("codDepartamento"));
}

void TUsuario::setHierarquia(const QString& codHierarquia, bool mostraFiliais) {
  if (codHierarquia.isEmpty()) {
    reloadHierarquias();
    return;
  }
  const QStringList doGrupo =
      codigosDoGrupo(QStringLiteral("grupos_usuario_hierarq"), QStringLiteral("codHierarquia"));
  QStringList codigos;
  if (!mostraFiliais) {
    if (doGrupo.isEmpty() || doGrupo.contains(codHierarquia)) codigos << codHierarquia;
  } else if (doGrupo.isEmpty()) {
    const db::ResultSet r = core::getConnection().Query(
        QStringLiteral(
            "select codigo from hierarquias where substr(codigo, 1, :n) = :prefixo order by codigo"),
        {{QStringLiteral("n"), int(codHierarquia.size())}, {QStringLiteral("prefixo"), codHierarquia}});
    for (const db::Row& row : r.rows) codigos << row[0].toString();
  } else {
    for (const QString& c : doGrupo)
      if (c.startsWith(codHierarquia)) codigos << c;
  }
  // An empty list would lift the restriction; a code no row carries keeps
  // a restricted group restricted.
  if (codigos.isEmpty() && !doGrupo.isEmpty()) codigos << QString();
  adicionarHierarquias(codigos);
}

QString TUsuario::GetNomeForm(const QString& nome) {
  const qsizetype i = nome.indexOf(u'_');
  if (i >= 0 && i + 1 < nome.size() && nome[i + 1].isDigit()) return nome.left(i);
  return nome;
}

void TUsuario::SalvaFiltroPessoa(const QObject* form, const QVariantList& campos, int filtro) {
  const QString nome = GetNomeForm(form ? form->objectName() : QString());
  for (auto& [chave, f] : listaFiltros)
    if (chave == nome) {
      f.campos = campos;
      f.filtro = filtro;
      return;
    }
}

const TFiltroPessoa& TUsuario::CarregaFiltroPessoa(const QObject* form) {
  const QString nome = GetNomeForm(form ? form->objectName() : QString());
  for (const auto& [chave, f] : listaFiltros)
    if (chave == nome) return f;
  listaFiltros.emplace_back(nome, TFiltroPessoa{});
  return listaFiltros.back().second;
}

}  // namespace kelpo::ui
