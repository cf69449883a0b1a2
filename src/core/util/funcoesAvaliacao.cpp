#include "core/util/funcoesAvaliacao.h"

#include "core/db/QueryBuilder.h"
#include "core/util/funcoes.h"
#include "platform/db/Query.h"

namespace kelpo::core {
namespace {

rtl::Currency percentual(const QString& tabela, const QString& matriz, const QString& chave, int id,
                         const QString& codQuestionario) {
  QString questionario = codQuestionario.trimmed();
  if (questionario.isEmpty()) {
    TQueryBuilder b(tabela, QStringLiteral("a"), true);
    b.setFields(QStringLiteral("a.codQuestionario"));
    b.addWhere(QStringLiteral("a.id = :id"));
    b.setParameter(0, id);
    auto q = b.CreateQuery();
    if (!q->IsEmpty()) questionario = q->Fields(0).AsString().trimmed();
  }
  if (questionario.isEmpty()) return 0;
  TQueryBuilder m(matriz, QStringLiteral("m"), true);
  m.setFields(
      QStringLiteral("count(*) total, count(case when m.statusResposta = '3' then 1 end) respondidas"));
  m.addWhere(QStringLiteral("m.%1 = :id").arg(chave));
  m.setParameter(0, id);
  auto q = m.CreateQuery();
  const int64_t total = q->Fields(0).AsLargeInt(), respondidas = q->Fields(1).AsLargeInt();
  if (total <= 0) return 0;
  const rtl::Currency resultado =
      RoundValue(rtl::Currency(int(respondidas * 100)) / rtl::Currency(int(total)), 2);
  return resultado < rtl::Currency(0) ? rtl::Currency(0) : resultado;
}

bool metas(QStringList& lista, int idMeta, bool respondidas) {
  std::unique_ptr<TQueryBuilder> b;
  if (respondidas) {
    b = std::make_unique<TQueryBuilder>(QStringLiteral("aval_respostas"), QStringLiteral("r"), true);
    b->addLeftJoin(QStringLiteral("aval_perguntas"), QStringLiteral("p"),
                   QStringLiteral("p.id = r.idPergunta"));
  } else {
    b = std::make_unique<TQueryBuilder>(QStringLiteral("aval_perguntas"), QStringLiteral("p"), true);
  }
  b->addLeftJoin(QStringLiteral("aval_categorias"), QStringLiteral("c"),
                 QStringLiteral("p.idCategoria = c.id"));
  b->addLeftJoin(QStringLiteral("avaliacoes_desempenho"), QStringLiteral("d"),
                 QStringLiteral("c.idAvaliacao = d.id"));
  b->setFields(QStringLiteral("d.id idAvaliacao, d.nome"));
  b->addWhere(QStringLiteral("p.idMeta = :meta"));
  if (respondidas) b->addWhere(QStringLiteral("and r.valor is not null"));
  b->setParameter(0, idMeta);
  auto q = b->CreateQuery();
  bool achou = false;
  for (q->First(); !q->Eof(); q->Next()) {
    lista.append(q->Fields(0).AsString() + QStringLiteral(" - ") + q->Fields(1).AsString());
    achou = true;
  }
  return achou;
}

QString rotulo(const QString& codigo, std::initializer_list<std::pair<char, const char*>> tabela) {
  if (codigo.isEmpty()) return {};
  for (const auto& [c, texto] : tabela)
    if (codigo[0] == QLatin1Char(c)) return QString::fromUtf8(texto);
  return {};
}

}  // namespace

rtl::Currency getPercentualAvaliacaoRespondida(int idAvaliacao, const QString& codQuestionario) {
  return percentual(QStringLiteral("avaliacoes_desempenho"), QStringLiteral("avaliacao_matriz_pessoas"),
                    QStringLiteral("idAvaliacao"), idAvaliacao, codQuestionario);
}

rtl::Currency getPercentualPesquisaRespondida(int idPesquisa, const QString& codQuestionario) {
  return percentual(QStringLiteral("pesquisas"), QStringLiteral("pesq_clima_matriz_pessoas"),
                    QStringLiteral("idPesquisa"), idPesquisa, codQuestionario);
}

QString getDescricaoPessoa(const QString& codFormaAvaliacao, int id, const QString& codigo,
                           const QString& nome, const QString& codNivelAlcada, const QString& cpf) {
  QString texto = QString(11, QLatin1Char(' ')) + nome + QStringLiteral(" - ID: ") + QString::number(id) +
                  QStringLiteral(" - Mat.: ") + codigo + QStringLiteral(" - CPF: ") + cpf;
  if (codFormaAvaliacao == QLatin1String("E") && !codNivelAlcada.trimmed().isEmpty())
    texto += QStringLiteral(" ( Alçada ") +
             RetornaMascaraFormatada(u"99\\.99\\.99\\.99\\.99\\.99\\.99\\.99;0; ", codNivelAlcada) +
             QStringLiteral(" )");
  return texto;
}

bool getStatusMetaVinculada(QStringList& lista, int idMeta) {
  lista.clear();
  return metas(lista, idMeta, false);
}

bool getStatusMetaRespondida(QStringList& lista, int idMeta) {
  return metas(lista, idMeta, true);
}

QString getDescricaoFormaCalculoIndividual(const QString& codigo) {
  return rotulo(
      codigo,
      {{'P',
        "Soma das notas de cada pergunta multiplicadas pelo seu peso e dividido pelo somatório dos pesos"},
       {'S',
        "Soma das notas de cada pergunta, dividido pela quantidade de perguntas, sem considerar os pesos"},
       {'T', "Soma das notas de cada pergunta multiplicadas pelo seu peso"}});
}

QString getDescricaoFormaCalculoFinal(const QString& codigo) {
  return rotulo(codigo,
                {{'P',
                  "Soma dos resultados de cada colaborador multiplicados pelo peso de cada avaliador e "
                  "dividido pelo somatório dos pesos"},
                 {'S',
                  "Soma dos resultados de cada colaborador, dividido pela quantidade de avaliadores, sem "
                  "considerar os pesos"},
                 {'T', "Soma dos resultados de cada colaborador multiplicados pelo peso dos avaliadores"}});
}

QString getDescricaoFormaAvaliacao(const QString& codigo) {
  return rotulo(codigo, {{'3', "Gestores e colaboradores se avaliam"},
                         {'C', "Colaboradores avaliam seus gestores, indepentende do nível de alçada"},
                         {'E', "Gestores avaliam suas equipes, independente do nível de alçada"},
                         {'P', "Pessoas da mesma equipe, avaliam seus pares (de mesmo nível de alçada)"}});
}

QString getDescricaoFormaPesquisa(const QString& codigo) {
  return rotulo(
      codigo, {{'A', "Colaboradores não são identificados"}, {'N', "Permite identificar os colaboradores"}});
}

}  // namespace kelpo::core
