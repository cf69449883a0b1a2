#include "core/util/funcoesDicionario.h"

#include "core/base/uExceptions.h"
#include "core/base/Contexto.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "platform/db/Query.h"
#include "platform/db/SqlQuote.h"

#include <nlohmann/json.hpp>

namespace kelpo::core {
namespace {

QString item(const QString& alias, const IField* campo, bool campoAlias) {
  const QString nome = campo->getNome(true);
  QString texto = alias + QLatin1Char('.') + nome;
  if (campoAlias) texto += QLatin1Char(' ') + (alias + nome).left(30);
  return texto;
}

QString colunaVerificada(TAbstractTable* tabela, const QString& coluna) {
  if (!tabela->getField(coluna.trimmed()))
    throw EArgumentoInvalido(QStringLiteral("Campo \"%1\" inexistente.").arg(coluna));
  return db::quoteName(coluna.trimmed());
}

bool temLinha(TQueryBuilder& b) {
  return !b.CreateQuery()->IsEmpty();
}

}  // namespace

QString AdicionaTodosOsCampos(const QString& ptabela, const QString& palias, bool campoAlias) {
  QStringList itens;
  try {
    const std::shared_ptr<const TDatabase> db = dicionarioPublicado();
    if (const TTabela* t = db ? db->getTabela(ptabela.toLower()) : nullptr) {
      for (const TCampo* c : t->getCampos()) itens.append(item(palias, c, campoAlias));
      return itens.join(QStringLiteral(", "));
    }
    if (const TView* v = db ? db->getView(ptabela.toLower()) : nullptr) {
      for (const TFieldExp& grupo : v->getFields())
        for (const IField* c : grupo.fields) itens.append(item(palias, c, campoAlias));
      return itens.join(QStringLiteral(", "));
    }
    throw EKelpoException(QStringLiteral("Tabela ou View não existe na estrutura do banco de dados"));
  } catch (const std::exception& e) {
    mostrarMensagem(exceptionMessage(e), QStringLiteral("Banco de dados"));
    return {};
  }
}

QString AdicionaTodosOsCamposTag(const QString& ptabela, const QString& palias) {
  return AdicionaTodosOsCampos(ptabela, palias, true);
}

QString getFieldsWithoutID(const QString& tabela) {
  const std::shared_ptr<const TDatabase> db = dicionarioPublicado();
  const TTabela* t = db ? db->getTabela(tabela.toLower()) : nullptr;
  if (!t) return {};
  QStringList nomes;
  for (const TCampo* c : t->getCampos())
    if (c->getNome(true) != QLatin1String("id")) nomes.append(c->getNome(true));
  return nomes.join(QStringLiteral(", "));
}

TFragmentoSql getInWhere(const QString& campo, TInClause inClause, const QStringList& valores) {
  return condicaoEmLista(campo, inClause, valores);
}

QStringList RemontaStringList(const QStringList& pLista, int maxRegistro) {
  QStringList grupos;
  for (qsizetype i = 0; i < pLista.size(); i += maxRegistro)
    grupos.append(pLista.mid(i, maxRegistro).join(QLatin1Char(',')));
  return grupos;
}

QString MontaWhereLista(const QStringList& pListaWhere, const QString& pCampo, int pQtd) {
  QString texto = QStringLiteral("(");
  for (const QString& grupo : RemontaStringList(pListaWhere, pQtd))
    texto += QStringLiteral(" ( ") + pCampo + QStringLiteral(" in (") + grupo + QStringLiteral(") ) OR");
  texto.chop(2);
  return texto + QLatin1Char(')');
}

QString addAnd(const TQueryBuilder& builder) {
  return builder.getWhere().trimmed().isEmpty() ? QString() : QStringLiteral("and ");
}

bool IsCodigoExiste(const QString& tabela, const QString& campo, const QString& valor, int id) {
  TQueryBuilder b(tabela.trimmed(), QStringLiteral("t"), true);
  b.setFields(QStringLiteral("1"));
  b.addWhere(QStringLiteral("t.") + colunaVerificada(b.getTable().table, campo) +
             QStringLiteral(" = :valor"));
  b.setParameter(0, valor);
  if (id != 0) {
    b.addWhere(QStringLiteral("and t.id <> :id"));
    b.setParameter(1, id);
  }
  b.setLimit(1);
  return temLinha(b);
}

bool campoObrigatorio(const QString& rotina, const QString& campo) {
  TQueryBuilder b(QStringLiteral("camposobrigatorios"), QStringLiteral("c"), true);
  b.setFields(QStringLiteral("1"));
  b.addWhere(QStringLiteral("c.rotina = :rotina and c.campo = :campo"));
  b.setParameter(0, rotina);
  b.setParameter(1, campo.toLower());
  return temLinha(b);
}

bool hierarquiaTemFilhos(const QString& valor) {
  const QString codigo = valor.trimmed();
  if (codigo.isEmpty()) return false;
  const IUsuarioLogado* usuario = contextoAtual().usuario;
  TQueryBuilder grupo(QStringLiteral("grupos_usuario_hierarq"), QStringLiteral("g"), false);
  grupo.setFields(QStringLiteral("1"));
  grupo.addWhere(QStringLiteral("g.idGrupo = :grupo"));
  grupo.setParameter(0, usuario ? usuario->idGrupo() : 0);
  grupo.setLimit(1);
  const bool porGrupo = temLinha(grupo);
  TQueryBuilder b(porGrupo ? QStringLiteral("grupos_usuario_hierarq") : QStringLiteral("hierarquias"),
                  QStringLiteral("h"), false);
  const QString coluna = porGrupo ? QStringLiteral("h.codHierarquia") : QStringLiteral("h.codigo");
  b.setFields(QStringLiteral("1"));
  // a prefix compared as text, so no character of the code acts as a wildcard
  b.addWhere(QStringLiteral("left(%1, length(:prefixo)) = :prefixo2 and %1 <> :codigo").arg(coluna));
  b.setParameter(0, codigo);
  b.setParameter(1, codigo);
  b.setParameter(2, codigo);
  b.setLimit(1);
  return temLinha(b);
}

bool GetHierarquiaPodeIntegrar(const QString& codHierarquia, const QString& pIDPessoa) {
  std::unique_ptr<TQueryBuilder> b;
  if (pIDPessoa.isEmpty()) {
    b = std::make_unique<TQueryBuilder>(QStringLiteral("hierarquias"), QStringLiteral("h"), true);
    b->setFields(QStringLiteral("h.ctb_codEmpresa"));
    b->addWhere(QStringLiteral("h.codigo = :codigo"));
    b->setParameter(0, codHierarquia.trimmed());
  } else {
    b = std::make_unique<TQueryBuilder>(QStringLiteral("pessoas"), QStringLiteral("p"), true);
    b->setFields(QStringLiteral("coalesce(e.ctb_codEmpresa, h.ctb_codEmpresa) ctb_codEmpresa"));
    b->addLeftJoin(QStringLiteral("estabelecimentos"), QStringLiteral("e"),
                   QStringLiteral("e.id = p.idEstabelecimento"));
    b->addLeftJoin(QStringLiteral("hierarquias"), QStringLiteral("h"),
                   QStringLiteral("p.codhierarquia = h.codigo"));
    b->addWhere(QStringLiteral("p.id::text = :id"));
    b->setParameter(0, pIDPessoa.trimmed());
  }
  auto q = b->CreateQuery();
  return !q->IsEmpty() && !q->Fields(0).AsString().trimmed().isEmpty();
}

std::unique_ptr<TQueryBuilder> getFichaFinanceiraBuilder() {
  const QString campos = QStringLiteral(
      "idProcesso, idPessoa, evento, origem, referencia, complemento, provisao, valor, tpProcOrigem, "
      "idProcOrigem, "
      "dtPagamento");
  auto uniao = std::make_unique<TQueryBuilder>(true, true);
  auto calculado = std::make_unique<TQueryBuilder>(QStringLiteral("fp_calculado"), QString(), true);
  calculado->setFields(campos);
  uniao->addUnion(std::move(calculado));
  auto transferido =
      std::make_unique<TQueryBuilder>(QStringLiteral("fp_calculado_transferido"), QString(), true);
  transferido->setFields(campos);
  uniao->addUnion(std::move(transferido));
  auto rra = std::make_unique<TQueryBuilder>(QStringLiteral("rra_processos"), QStringLiteral("r"), true);
  rra->addLeftJoin(QStringLiteral("rra_eventos"), QStringLiteral("e"), QStringLiteral("e.idRRA = r.id"));
  rra->setFields(QStringLiteral(
      "r.idProcesso, r.idPessoa, e.evento, e.origem, e.referencia, e.complemento, '0' provisao, e.valor, "
      "'rra' tpProcOrigem, r.idProcesso idProcOrigem, r.dataPagamento"));
  uniao->addUnion(std::move(rra));
  return uniao;
}

QString DataSetToJsonString(db::DataSet* dataset) {
  if (!dataset || !dataset->Active() || dataset->IsEmpty()) return {};
  using Type = rtl::Variant::Type;
  nlohmann::ordered_json linhas = nlohmann::ordered_json::array();
  auto linha = [&] {
    nlohmann::ordered_json objeto = nlohmann::ordered_json::object();
    for (int i = 0; i < dataset->FieldCount(); ++i) {
      const db::Field& f = dataset->Fields(i);
      const std::string nome = f.FieldName().toStdString();
      switch (f.DataType()) {
        case Type::Integer:
          objeto[nome] = f.IsNull() ? int64_t(0) : f.AsLargeInt();
          break;
        case Type::Boolean:
          objeto[nome] = f.AsBoolean();
          break;
        default:
          objeto[nome] = f.AsString().toStdString();
          break;
      }
    }
    linhas.push_back(std::move(objeto));
  };
  if (dataset->State() == db::dsEdit || dataset->State() == db::dsInsert) {
    linha();
  } else {
    for (dataset->First(); !dataset->Eof(); dataset->Next()) linha();
  }
  return QString::fromStdString(linhas.dump());
}

void refreshQuery(db::DataSet* query) {
  if (query && query->Active()) query->Refresh();
}

void fecharDataSet(std::unique_ptr<db::Query>& dataset) {
  if (!dataset) return;
  dataset->Close();
  dataset.reset();
}

}  // namespace kelpo::core
