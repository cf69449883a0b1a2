#include "core/schema/customfields/EdicaoCampoAdicional.h"

#include "core/base/Contexto.h"
#include "core/base/uExceptions.h"
#include "core/db/uConnection.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/history/uTabelasHistoricas.h"
#include "core/schema/EstruturaTorvik.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"

#include <algorithm>

namespace kelpo::core {

namespace {

bool letra(QChar c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool digito(QChar c) {
  return c >= '0' && c <= '9';
}
const QChar kBackspace(8);

bool comTamanho(QChar tipo) {
  return tipo == 'A' || tipo == 'B' || tipo == 'M';
}

// The numbers as the dictionary declares them: a comma is a decimal point.
QString valorDicionario(QChar tipo, const QString& valor) {
  QString v = valor;
  if (tipo == 'M' || tipo == 'D') v.replace(QLatin1Char(','), QLatin1Char('.'));
  return v;
}

TLinhaCampoAdicional linha(const QString& tabela, const QString& nome, const TCampoAdicionalEditado& c) {
  const THabilitacaoTipo h = habilitacaoTipo(c.tipo);
  return {tabela,
          nome,
          c.descricao.trimmed(),
          QString(c.tipo),
          h.tamanho ? c.tamanho : 0,
          h.decimal ? c.precisao : 0,
          h.valorPadrao ? c.valorPadrao : QString()};
}

std::optional<TLinhaCampoAdicional> lerArmazenado(db::Connection& conexao, const QString& tabela,
                                                  const QString& nome) {
  const auto rs = conexao.Query(
      QStringLiteral("select tabela, nome, descricao, tipo, coalesce(tamanho, 0), coalesce(precisao, 0), "
                     "valordefault from custom_campos where lower(tabela) = lower(:t) and lower(nome) = :n"),
      {{QStringLiteral("t"), tabela}, {QStringLiteral("n"), nome}});
  if (rs.rows.empty()) return std::nullopt;
  const db::Row& r = rs.rows.front();
  auto texto = [&r](int i) { return r.at(i).isNull() ? QString() : r.at(i).toString(); };
  return TLinhaCampoAdicional{
      texto(0), texto(1), texto(2), texto(3), int(r.at(4).toInt64()), int(r.at(5).toInt64()), texto(6)};
}

}  // namespace

const std::vector<TTipoCampoAdicional>& tiposCampoAdicional() {
  static const std::vector<TTipoCampoAdicional> tipos{{'B', QStringLiteral("Caracter")},
                                                      {'C', QStringLiteral("Texto")},
                                                      {'D', QStringLiteral("Numérico")},
                                                      {'M', QStringLiteral("Numérico com decimal")},
                                                      {'N', QStringLiteral("Data")}};
  return tipos;
}

THabilitacaoTipo habilitacaoTipo(QChar tipo) {
  if (comTamanho(tipo)) return {true, tipo == 'M', true, tipo == 'M' ? 38 : 255};
  if (tipo == 'N') return {false, false, false, 255};
  return {false, false, true, 255};
}

QString nomeFinalCampoAdicional(const QString& digitado) {
  QString nome = digitado;
  nome.remove(QStringLiteral("usr_"), Qt::CaseInsensitive);
  return (QStringLiteral("usr_") + nome.trimmed()).toLower();
}

bool aceitaTeclaNome(const QString& atual, QChar tecla) {
  if (tecla == kBackspace) return true;
  if (atual.size() >= TAMANHO_NOME_CAMPO_ADICIONAL) return false;
  if (atual.isEmpty() && digito(tecla)) return false;
  return letra(tecla) || digito(tecla) || tecla == '_';
}

bool aceitaTeclaValorPadrao(QChar tipo, int precisao, const QString& atual, QChar tecla) {
  if (tecla == kBackspace) return true;
  if (tipo == 'D') return digito(tecla);
  if (tipo != 'M') return true;
  if (tecla == ',') return true;
  if (!digito(tecla)) return false;
  const int virgula = atual.indexOf(QLatin1Char(','));
  return virgula < 0 || atual.size() - virgula - 1 < precisao;
}

TOcorrencias validarCampoAdicional(const TCampoAdicionalEditado& c, bool incluir, const QString& tabela,
                                   const std::vector<TLinhaCampoAdicional>& linhas,
                                   const TLinhaCampoAdicional* armazenado) {
  TOcorrencias o;
  const THabilitacaoTipo h = habilitacaoTipo(c.tipo);
  if (incluir) {
    const QString nome = c.nome.trimmed();
    if (nome.isEmpty())
      o.addErros(QStringLiteral("Nome inválido"));
    else if (!c.nome.isEmpty() && digito(c.nome.at(0)))
      o.addErros(QStringLiteral("Nome inválido. O nome não pode iniciar com um valor numérico"));
    else if (std::any_of(nome.begin(), nome.end(),
                         [](QChar ch) { return !letra(ch) && !digito(ch) && ch != '_'; }))
      o.addErros(QStringLiteral("Nome inválido. O nome só pode conter letras e números"));
    else if (nome.size() > TAMANHO_NOME_CAMPO_ADICIONAL)
      o.addErros(QStringLiteral("Nome inválido"));
  }
  if (h.tamanho && h.decimal && c.precisao >= c.tamanho)
    o.addErros(QStringLiteral("O tamanho do campo não pode ser menor ou igual ao decimal"));
  if (comTamanho(c.tipo)) {
    if (c.tamanho < 1) o.addErros(QStringLiteral("Tamanho inválido"));
    if (c.tipo == 'M') {
      if (c.precisao < 0)
        o.addErros(QStringLiteral("Número de casas decimais inválida"));
      else if (c.precisao == 0)
        o.addAdvertencia(
            QStringLiteral("Foi escolhido um tipo de prescisão e não foi especificado casas decimais"));
    }
  }
  if (!incluir && armazenado) {
    if ((h.tamanho && c.tamanho < armazenado->tamanho) || (h.decimal && c.precisao < armazenado->precisao))
      o.addErros(QStringLiteral(
          "O tamanho e as casas decimais não podem ser menor do que cadastrados anteriormente"));
  } else if (incluir) {
    const QString nome = nomeFinalCampoAdicional(c.nome);
    for (const TLinhaCampoAdicional& l : linhas)
      if (l.tabela.compare(tabela, Qt::CaseInsensitive) == 0 && l.nome.trimmed().toLower() == nome) {
        o.addErros(QStringLiteral("Campo já existente nesta tabela"));
        break;
      }
  }
  if (c.descricao.trimmed().isEmpty()) o.addErros(QStringLiteral("Descrição inválida"));
  // The default reaches the DDL: a number must be a number.
  if (!c.valorPadrao.trimmed().isEmpty() && h.valorPadrao && (c.tipo == 'D' || c.tipo == 'M')) {
    QString motivo;
    const TLinhaCampoAdicional l = linha(tabela, QStringLiteral("usr_x"), c);
    if (!criarCampoAdicional(l, &motivo) && motivo == QStringLiteral("valor padrão inválido"))
      o.addErros(QStringLiteral("Valor padrão inválido"));
  }
  return o;
}

std::vector<TLinhaCampoAdicional> linhasCampoAdicional(const QString& tabela) {
  std::vector<TLinhaCampoAdicional> out;
  const QString historica = tabelaHistoricaCampoAdicional(tabela);
  for (TLinhaCampoAdicional& l : lerCamposAdicionais(getConnection()))
    if (l.tabela.compare(tabela, Qt::CaseInsensitive) == 0 ||
        (!historica.isEmpty() && l.tabela.compare(historica, Qt::CaseInsensitive) == 0))
      out.push_back(std::move(l));
  std::stable_sort(out.begin(), out.end(), [](const TLinhaCampoAdicional& a, const TLinhaCampoAdicional& b) {
    return a.nome < b.nome;
  });
  return out;
}

QString tabelaHistoricaCampoAdicional(const QString& tabela) {
  const auto dic = dicionarioPublicado();
  if (!dic) return {};
  for (const TTabelaHistoricaNome& h : TABELAS_HISTORICAS())
    if (h.tabelaOriginal.compare(tabela, Qt::CaseInsensitive) == 0)
      return dic->getTabela(h.tabelaHistorica) ? h.tabelaHistorica : QString();
  return {};
}

TResultadoSalvarCampo salvarCampoAdicional(const QString& tabela, const TCampoAdicionalEditado& campo,
                                           bool incluir, const TSincronizarTabela& sincronizar) {
  TResultadoSalvarCampo r;
  const auto publicado = dicionarioPublicado();
  const TTabela* t = publicado ? publicado->getTabela(tabela) : nullptr;
  const QString nome = nomeFinalCampoAdicional(campo.nome);
  auto erro = [&r](const QString& mensagem) {
    r.situacao = TSituacaoSalvar::erro;
    r.mensagem = QStringLiteral("Erro ao modificar a estrutura: ") + mensagem;
    return r;
  };
  if (!t || !identificadorSeguro(t->getNome())) return erro(QStringLiteral("tabela desconhecida: ") + tabela);
  if (!identificadorSeguro(nome)) return erro(QStringLiteral("nome inválido: ") + nome);
  const QString nomeTabela = t->getNome();
  const QString historica = tabelaHistoricaCampoAdicional(nomeTabela);

  db::Connection& c = getConnection();
  c.BeginTrans();
  try {
    bool mudaEstrutura = incluir;
    if (incluir) {
      const bool sobra =
          c.Query(QStringLiteral("select count(*) from information_schema.columns where table_schema = "
                                 "current_schema() and table_name = :t and column_name = :c"),
                  {{QStringLiteral("t"), nomeTabela.toLower()}, {QStringLiteral("c"), nome}})
              .rows.at(0)
              .at(0)
              .toInt64() > 0;
      if (sobra) {
        if (perguntar(
                QStringLiteral("Este campo já existe, porém encontra-se inativo.\rPara incluir ele novamente "
                               "é necessário excluir o anterior, e os dados serão perdidos de forma "
                               "irreversível.\rDeseja excluir?"),
                QStringLiteral("Exclusão de campo"), TResposta::Nao) != TResposta::Sim) {
          c.RollbackTrans();
          r.situacao = TSituacaoSalvar::desistiu;
          return r;
        }
        c.Execute(QStringLiteral("alter table %1 drop column %2")
                      .arg(db::quoteName(nomeTabela.toLower()), db::quoteName(nome)));
      }
      const TLinhaCampoAdicional l = linha(nomeTabela, nome, campo);
      c.Execute(
          QStringLiteral("insert into custom_campos (tabela, nome, descricao, tipo, tamanho, precisao, "
                         "valordefault) values (:tabela, :nome, :descricao, :tipo, :tamanho, :precisao, "
                         ":valor)"),
          {{QStringLiteral("tabela"), l.tabela},
           {QStringLiteral("nome"), l.nome},
           {QStringLiteral("descricao"), l.descricao},
           {QStringLiteral("tipo"), l.tipo},
           {QStringLiteral("tamanho"), l.tamanho},
           {QStringLiteral("precisao"), l.precisao},
           {QStringLiteral("valor"),
            l.valorDefault.isEmpty() ? rtl::Variant() : rtl::Variant(l.valorDefault)}});
    } else {
      const auto armazenado = lerArmazenado(c, nomeTabela, campo.nome.trimmed().toLower());
      if (!armazenado) throw std::runtime_error("campo adicional não encontrado");
      const TLinhaCampoAdicional l = linha(nomeTabela, armazenado->nome, campo);
      mudaEstrutura = l.tamanho != armazenado->tamanho || l.precisao != armazenado->precisao ||
                      valorDicionario(campo.tipo, l.valorDefault) !=
                          valorDicionario(campo.tipo, armazenado->valorDefault);
      c.Execute(QStringLiteral(
                    "update custom_campos set descricao = :descricao where lower(tabela) = lower(:tabela) "
                    "and lower(nome) = :nome"),
                {{QStringLiteral("descricao"), l.descricao},
                 {QStringLiteral("tabela"), nomeTabela},
                 {QStringLiteral("nome"), armazenado->nome.toLower()}});
      if (mudaEstrutura)
        c.Execute(QStringLiteral(
                      "update custom_campos set tamanho = :tamanho, precisao = :precisao, valordefault = "
                      ":valor where lower(tabela) = lower(:tabela) and lower(nome) = :nome"),
                  {{QStringLiteral("tamanho"), l.tamanho},
                   {QStringLiteral("precisao"), l.precisao},
                   {QStringLiteral("valor"),
                    l.valorDefault.isEmpty() ? rtl::Variant() : rtl::Variant(l.valorDefault)},
                   {QStringLiteral("tabela"), nomeTabela},
                   {QStringLiteral("nome"), armazenado->nome.toLower()}});
    }

    // The dictionary built again reads the row of this transaction.
    auto estrutura = std::make_unique<TEstruturaTorvik>(TVarianteEstrutura::Torvik);
    estrutura->montarCamposExtras();
    std::shared_ptr<const TDatabase> novo = congelarEstrutura(std::move(estrutura));
    const TTabela* nova = novo->getTabela(nomeTabela);
    if (!nova || !nova->getCampoAdicional(incluir ? nome : campo.nome.trimmed().toLower()))
      throw std::runtime_error("o campo não pôde ser declarado");
    if (mudaEstrutura) {
      r.advertencias += sincronizar(*novo, nomeTabela);
      if (!historica.isEmpty()) r.advertencias += sincronizar(*novo, historica);
      r.sincronizou = true;
    }
    if (!c.InTransaction()) throw std::runtime_error("a transação foi encerrada");
    c.CommitTrans();
    publicarDicionario(novo);
    r.situacao = TSituacaoSalvar::salvo;
    r.dicionario = std::move(novo);
    return r;
  } catch (const std::exception& e) {
    if (c.InTransaction()) c.RollbackTrans();
    return erro(exceptionMessage(e));
  }
}

std::shared_ptr<const TDatabase> retirarCampoAdicionalDoDicionario(const QString& tabela,
                                                                   const QString& nome) {
  auto estrutura = std::make_unique<TEstruturaTorvik>(TVarianteEstrutura::Torvik);
  estrutura->montarCamposExtras();
  TTabela* t = estrutura->Estrutura().getTabela(tabela);
  if (!t) return nullptr;
  const QString campo = nome.trimmed().toLower();
  if (t->getCampoAdicional(campo)) t->deleteCampoAdicional(campo);
  std::shared_ptr<const TDatabase> novo = congelarEstrutura(std::move(estrutura));
  publicarDicionario(novo);
  return novo;
}

}  // namespace kelpo::core
