#include "formula/layouts/RetornoLayout.h"

#include "core/base/Contexto.h"
#include "core/db/QueryBuilder.h"
#include "core/db/uConnection.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "formula/language/Semantico.h"
#include "formula/language/Sintatico.h"
#include "formula/layouts/ConversaoRetorno.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/SqlQuote.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StrConvert.h"
#include "platform/rtl/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace kelpo::formula {

namespace {

std::unique_ptr<TLayoutEvaluate> compilar(const QString& texto) {
  if (texto.trimmed().isEmpty()) return nullptr;
  TLexico lexico(texto + u'\r');
  auto formula = std::make_unique<TLayoutEvaluate>(lexico, ftBoolean);
  TSemantico semantico(*formula);
  TSintatico().parse(lexico, semantico);
  return formula;
}

bool aceita(TLayoutEvaluate* formula, const QString& linha) {
  if (!formula) return true;
  formula->setRegistroAtual(linha);
  formula->setValorAtual(linha);
  return formula->evaluate().toBool();
}

QString erroDe(const std::exception& e) {
  return QString::fromUtf8(e.what());
}

}  // namespace

TRetornoLayout::TRetornoLayout(db::DataSet* dataSet, const TLayout& layout, const QString& nome)
    : fDataSet(dataSet), layout_(layout), nomeArquivoTxt(nome.trimmed()) {
  formulaValidacao = compilar(layout.formula);
}

TRetornoLayout::~TRetornoLayout() = default;

std::unique_ptr<db::Query> TRetornoLayout::tomarDataSetProprio() {
  return std::move(proprio_);
}

int TRetornoLayout::tipoColuna(const QString& campo) const {
  if (!tabela_) return core::tcChar;
  for (const auto& c : tabela_->getCampos())
    if (c->getNome(true) == campo) return c->getTipo();
  return core::tcChar;
}

bool TRetornoLayout::Execute() {
  if (!QFileInfo::exists(nomeArquivoTxt)) {
    if (mostrarCriticas)
      core::mostrarMensagem(QStringLiteral("Arquivo %1 não foi encontrado !").arg(nomeArquivoTxt),
                            QStringLiteral("Informação"));
    return false;
  }
  QFile arquivo(nomeArquivoTxt);
  if (!arquivo.open(QIODevice::ReadOnly))
    throw rtl::EInOutError(
        QStringLiteral("Não foi possível abrir o arquivo  '%1'! Verifique.").arg(nomeArquivoTxt));
  QString texto = rtl::DecodeText(arquivo.readAll(), rtl::TextEncoding::Windows1252);
  arquivo.close();
  arquivoTexto = texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  if (!arquivoTexto.isEmpty() && arquivoTexto.last().isEmpty()) arquivoTexto.removeLast();

  const auto dicionario = core::dicionarioPublicado();
  tabela_ = dicionario ? dicionario->getTabela(layout_.tabela) : nullptr;
  conexao_ = &core::getConnection();
  if (!fDataSet) {
    core::TQueryBuilder builder(layout_.tabela, layout_.tabela);
    proprio_ = builder.CreateQuery(false);
    proprio_->SetUpdateTable(layout_.tabela);
    fDataSet = proprio_.get();
  }
  if (!fDataSet->Active()) fDataSet->Open();

  bool ok = true;
  for (const TLayoutRegistro& registro : layout_.registros) {
    // A pass is one unit: its own transaction when the caller has none,
    // else a savepoint inside the caller's.
    const bool propria = !conexao_->InTransaction();
    std::unique_ptr<db::Savepoint> ponto;
    const int gerados = totalRegistrosGerados, rejeitados = totalRegistrosRejeitados;
    if (propria)
      conexao_->BeginTrans();
    else
      ponto = std::make_unique<db::Savepoint>(*conexao_);
    try {
      std::unique_ptr<TLayoutEvaluate> condicao = compilar(registro.formula);
      processaRegistros(registro, condicao.get());
      if (propria)
        conexao_->CommitTrans();
      else
        ponto->release();
    } catch (const std::exception& e) {
      if (fDataSet->State() == db::dsInsert || fDataSet->State() == db::dsEdit) fDataSet->Cancel();
      if (propria)
        conexao_->RollbackTrans();
      else
        ponto->rollback();
      totalRegistrosGerados = gerados;
      totalRegistrosRejeitados = rejeitados;
      fOcorrencias.addErros(erroDe(e));
      ok = false;
      break;
    }
  }
  if (usarSqlNaInclusao || !ok) fDataSet->Refresh();
  if (fDataSet->Active()) fDataSet->First();
  if (fOcorrencias.foundOcorrencias() && mostrarCriticas &&
      core::perguntar(
          QStringLiteral("Foram encontradas críticas durante o retorno do arquivo\rDeseja visualizá-las ?"),
          QStringLiteral("Confirmação"), core::TResposta::Nao) == core::TResposta::Sim)
    fOcorrencias.viewOcorrencias();
  return ok;
}

void TRetornoLayout::processaRegistros(const TLayoutRegistro& registro, TLayoutEvaluate* condicao) {
  core::IInteracao* interacao = exibeProgress ? core::contextoAtual().interacao : nullptr;
  int posicao = 0;
  for (const QString& linha : arquivoTexto) {
    ++posicao;
    if (interacao)
      interacao->progresso(QStringLiteral("Registro %1 de %2").arg(posicao).arg(arquivoTexto.size()), posicao,
                           int(arquivoTexto.size()));
    if (!aceita(formulaValidacao.get(), linha) || !aceita(condicao, linha)) continue;
    ++nLinhaRegistro;
    if (processaLinha(registro, linha))
      ++totalRegistrosGerados;
    else
      ++totalRegistrosRejeitados;
  }
}

QString TRetornoLayout::verificarChaveEstrangeira(const TLayoutCampo& campo, const rtl::Variant& valor) {
  if (!tabela_) return {};
  for (const core::TForeignKey& fk : tabela_->getForeignKeys()) {
    bool temColuna = false;
    for (const QString& c : fk.Campos) {
      const core::TCampo* col = tabela_->getCampo(c);
      if (col && !col->isNull() && col->getNome(true) == campo.campo) temColuna = true;
    }
    if (!temColuna || !fk.Referencia.Tabela || fk.Referencia.Campos.isEmpty()) continue;
    core::TQueryBuilder b(fk.Referencia.Tabela->getNome(), fk.Referencia.Tabela->getNome());
    b.setFields(QStringLiteral("count(*)"));
    b.addWhere(db::quoteName(fk.Referencia.Tabela->getNome()) + u'.' +
                   db::quoteName(fk.Referencia.Campos.front()) + QStringLiteral(" = :valor"),
               db::Params{{"valor", valor}});
    auto q = b.CreateQuery(true);
    return q->Fields(0).AsLargeInt() > 0 ? QString() : fk.Referencia.Tabela->getNome();
  }
  return {};
}

bool TRetornoLayout::validaChaveUnica() {
  if (!tabela_) return true;
  for (const core::TIndex& idx : tabela_->getIndexes()) {
    if (!idx.Unico) continue;
    core::TQueryBuilder b(tabela_->getNome(), tabela_->getNome());
    b.setFields(QStringLiteral("count(*)"));
    // Names from the dictionary; the values are bound.
    QStringList condicoes;
    db::Params valores;
    for (const QString& c : idx.Campos) {
      const QString marcador = QStringLiteral("u%1").arg(condicoes.size());
      condicoes << tabela_->getNome() + u'.' + c + QStringLiteral(" = :") + marcador;
      valores.set(marcador, fDataSet->FieldByName(c).Value());
    }
    b.addWhere(condicoes.join(QStringLiteral(" and ")), valores);
    auto q = b.CreateQuery(true);
    if (q->Fields(0).AsLargeInt() > 0) return false;
  }
  return true;
}

bool TRetornoLayout::processaLinha(const TLayoutRegistro& registro, const QString& linha) {
  const bool delimitado = layout_.delimitadoNaImportacao();
  const QChar separador = layout_.separador.isEmpty() ? QChar() : layout_.separador.at(0);
  const QStringList partes =
      delimitado ? cortarLinhaDelimitada(linha, separador, int(registro.campos.size())) : QStringList();
  bool erro = false;
  QStringList rowAppend;
  struct TValorColuna {
    QString campo;
    rtl::Variant valor;
    int tipo;
  };
  std::vector<TValorColuna> valores;
  const QString sufixo = QStringLiteral(" Linha: %1").arg(nLinhaRegistro);

  for (size_t i = 0; i < registro.campos.size(); ++i) {
    const TLayoutCampo& campo = registro.campos[i];
    QString bruto = delimitado ? partes.value(qsizetype(i)) : fatiarLinha(linha, campo.inicio, campo.tamanho);
    if (campo.tipo == u"F") {
      TLayoutEvaluate& f = formulasRegistro.obter(campo.formula, layout_.tabela);
      f.setDataset(fDataSet);
      f.setRegistroAtual(linha);
      f.setValorAtual(bruto);
      bruto = f.evaluate().toString();
    }
    const bool armazena =
        delimitado ? campo.tipo != u"V" : !campo.campo.isEmpty() && campo.descricao.toUpper() != u"BRANCOS";
    if (!armazena) continue;
    TContextoConversao ctx{.delimitado = delimitado, .linha = nLinhaRegistro};
    if (tabela_) {
      ctx.colunaChave = tabela_->getNomesPrimaryKey().contains(campo.campo, Qt::CaseInsensitive);
      const core::TCampo* col = tabela_->getCampo(campo.campo);
      ctx.colunaObrigatoria = col && !col->isNull() && col->getNome(true) == campo.campo;
    }
    TValorConvertido v = converterValorRetorno(campo, bruto, ctx);
    for (const QString& e : v.erros) fOcorrencias.addErros(e);
    if (v.houveCritica) erro = true;
    QString referenciada;
    {
      // A failed lookup must not abort the pass's transaction.
      db::Savepoint ponto(*conexao_);
      try {
        referenciada = verificarChaveEstrangeira(campo, v.valor);
        ponto.release();
      } catch (const std::exception& e) {
        ponto.rollback();
        fOcorrencias.addErros(QStringLiteral("Não foi possível realizar a gravação do registro.") + sufixo +
                              QStringLiteral("\rDESCRIÇÃO DO ERRO: ") + erroDe(e));
        return false;
      }
    }
    if (!referenciada.isEmpty()) {
      fOcorrencias.addErros(QStringLiteral("Não foi encontrado na tabela (%1) o campo (%2) de valor (%3) na")
                                .arg(referenciada, campo.descricao, v.valor.toString()) +
                            sufixo);
      erro = true;
      v.houveCritica = true;
    }
    const QString textoValor = v.valor.isNull() ? QString() : v.valor.toString();
    if (!v.houveCritica && !textoValor.trimmed().isEmpty()) {
      valores.push_back({campo.campo, v.valor, tipoColuna(campo.campo)});
      rowAppend << campo.campo + QStringLiteral(" = ") + textoValor.trimmed();
    } else if (usarSqlNaInclusao) {
      if (textoValor.trimmed().isEmpty() && campo.obrigatorio) {
        fOcorrencias.addErros(QStringLiteral("Campo obrigatório (%1) não informado -").arg(campo.campo) +
                              sufixo);
        erro = true;
      } else if (!textoValor.trimmed().isEmpty()) {
        fOcorrencias.addErros(QStringLiteral("Não foi possível atribuir o valor (%1) ao campo (%2)")
                                  .arg(textoValor, campo.campo) +
                              sufixo);
        erro = true;
      }
    }
  }

  auto valorDaColuna = [](const TValorColuna& c) -> rtl::Variant {
    const QString t = c.valor.toString().trimmed();
    switch (c.tipo) {
      case core::tcInt:
      case core::tcAutoInt:
        return c.valor.type() == rtl::Variant::Type::String ? rtl::Variant(int64_t(rtl::StrToFloat(t)))
                                                            : rtl::Variant(c.valor.toInt64());
      case core::tcLongInt:
      case core::tcAutoLongInt:
      case core::tcDecimal:
        if (c.valor.type() == rtl::Variant::Type::String) return rtl::Variant(rtl::StrToFloat(t));
        return c.valor;
      case core::tcTime:
      case core::tcDate:
      case core::tcTimeStamp:
        if (c.valor.type() == rtl::Variant::Type::String) return rtl::Variant(rtl::StrToDateTime(t));
        return c.valor;
      default:
        return rtl::Variant(c.valor.type() == rtl::Variant::Type::String ? c.valor.toString() : t);
    }
  };
  const QString falhaGravacao = QStringLiteral("Problemas na gravação do registro.") + sufixo;

  if (usarSqlNaInclusao) {
    if (erro) return false;
    QStringList colunas, marcadores;
    db::Params params;
    for (size_t i = 0; i < valores.size(); ++i) {
      const TValorColuna& c = valores[i];
      const QString nome = QStringLiteral("P%1").arg(int(i), 3, 10, QLatin1Char('0'));
      const QString t = c.valor.toString();
      if (std::any_of(t.begin(), t.end(), [](QChar ch) { return ch < u' '; })) {
        fOcorrencias.addAdvertencia(
            QStringLiteral("Caracter encontrado não suportado ao atribuir o valor( %1) ao campo (%2)")
                .arg(t, c.campo) +
            sufixo);
        return false;
      }
      if (!tabela_ || !tabela_->getCampo(c.campo)) {
        fOcorrencias.addAdvertencia(
            QStringLiteral("Não foi possível atribuir o valor (%1) ao campo (%2)").arg(t.trimmed(), c.campo) +
            sufixo);
        return false;
      }
      colunas << db::quoteName(c.campo);
      marcadores << u':' + nome;
      try {
        params.set(nome, valorDaColuna(c));
      } catch (const std::exception& e) {
        fOcorrencias.addAdvertencia(
            QStringLiteral("Não foi possível atribuir o valor (%1) ao campo (%2)").arg(t.trimmed(), c.campo) +
            sufixo + QStringLiteral("\rDESCRICAO DO ERRO: ") + erroDe(e));
        return false;
      }
    }
    db::Savepoint ponto(*conexao_);
    try {
      conexao_->Execute(QStringLiteral("insert into %1(%2) values(%3)")
                            .arg(db::quoteName(layout_.tabela), colunas.join(u','), marcadores.join(u',')),
                        params);
      ponto.release();
      return true;
    } catch (const std::exception& e) {
      ponto.rollback();
      fOcorrencias.addErros(falhaGravacao + QStringLiteral("\rDESCRIÇÃO DO ERRO: ") + erroDe(e) + u'\r' +
                            rowAppend.join(u'\r'));
      return false;
    }
  }

  fDataSet->Append();
  for (const TValorColuna& c : valores) {
    try {
      db::Field* f = fDataSet->FindField(c.campo);
      if (!f) throw rtl::Exception(QStringLiteral("Campo '%1' não encontrado").arg(c.campo));
      f->SetValue(valorDaColuna(c));
    } catch (const std::exception& e) {
      fOcorrencias.addAdvertencia(QStringLiteral("Não foi possível atribuir o valor (%1) ao campo (%2)")
                                      .arg(c.valor.toString().trimmed(), c.campo) +
                                  sufixo + QStringLiteral("\rDESCRIÇÃO DO ERRO: ") + erroDe(e));
      erro = true;
    }
  }
  if (!erro && layout_.tabela.toLower() != u"pt_batimentos" && !validaChaveUnica()) {
    fOcorrencias.addErros(QStringLiteral("Registro já existente na tabela (%1)").arg(layout_.tabela) +
                          sufixo);
    erro = true;
  }
  if (erro) {
    fDataSet->Cancel();
    return false;
  }
  db::Savepoint ponto(*conexao_);
  try {
    fDataSet->Post();
    ponto.release();
    return true;
  } catch (const std::exception& e) {
    fDataSet->Cancel();
    ponto.rollback();
    fOcorrencias.addErros(falhaGravacao + QStringLiteral("\rDESCRIÇÃO DO ERRO: ") + erroDe(e) + u'\r' +
                          rowAppend.join(u'\r'));
    return false;
  }
}

}  // namespace kelpo::formula
