#include "formula/layouts/RemessaLayout.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/db/QueryBuilder.h"
#include "core/db/uConnection.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "formula/language/Semantico.h"
#include "formula/language/Sintatico.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/SqlQuote.h"
#include "platform/rtl/Windows1252.h"
#include "ui/export/uExcelExport.h"
#include "ui/filters/uFiltroUsuario.h"

#include <QFileInfo>
#include <QSaveFile>
#include <set>
#include "platform/rtl/Exception.h"

namespace kelpo::formula {

namespace {

const QString kAlias = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

[[noreturn]] void falhar(const QString& mensagem) {
  throw rtl::Exception(mensagem);
}

const core::TTabela* tabelaDicionario(const QString& nome) {
  const auto dicionario = core::dicionarioPublicado();
  return dicionario ? dicionario->getTabela(nome) : nullptr;
}

// A column a layout row names, checked against the dictionary and quoted.
QString coluna(const QString& tabela, const QString& campo) {
  core::TAbstractTable* t = core::TQueryBuilder::getTableInstance(tabela);
  if (!t || !t->getField(campo.trimmed()))
    falhar(QStringLiteral("Campo \"%1.%2\" não existe no dicionário de dados.").arg(tabela, campo));
  return db::quoteName(campo.trimmed());
}

QString nomeTabela(const QString& tabela) {
  if (!core::TQueryBuilder::getTableInstance(tabela))
    falhar(QStringLiteral("Tabela/view \"%1\" inexistente.").arg(tabela));
  return db::quoteName(tabela.trimmed());
}

QString perguntarUsuario(const QString& titulo, const QString& texto) {
  const auto gancho = core::ganchos().obter<TPerguntaLayout>();
  return gancho && gancho->perguntar ? gancho->perguntar(titulo, texto) : QString();
}

}  // namespace

TRemessaLayout::TRemessaLayout(const TLayout& layout, const QString& nome)
    : layout_(layout), nomeArquivoTxt(nome.trimmed()) {
  opcoes_.delimitado = layout.delimitadoNaExportacao();
  opcoes_.separador = layout.separador.isEmpty() ? QChar() : layout.separador.at(0);
}

TRemessaLayout::~TRemessaLayout() = default;

const TLayoutRegistro* TRemessaLayout::pai(const TLayoutRegistro& registro) const {
  const auto it = paiValido_.find(registro.id);
  return it == paiValido_.end() ? nullptr : it->second;
}

std::vector<const TLayoutRegistro*> TRemessaLayout::filhos(const TLayoutRegistro& registro) const {
  std::vector<const TLayoutRegistro*> r;
  for (const TLayoutRegistro& f : layout_.registros)
    if (pai(f) == &registro) r.push_back(&f);
  return r;
}

db::DataSet* TRemessaLayout::dataSetDoChamador(const QString& tabela) const {
  for (int i = 0; i < ArrayTabelas.size() && i < int(ArrayDataSets.size()); ++i)
    if (ArrayTabelas[i].toLower() == tabela.toLower()) return ArrayDataSets[size_t(i)];
  return nullptr;
}

bool TRemessaLayout::Execute() {
  if (formatoExcel)
    nomeArquivoTxt = QFileInfo(nomeArquivoTxt).path() + u'/' + QFileInfo(nomeArquivoTxt).completeBaseName() +
                     QStringLiteral(".xls");
  if (QFileInfo::exists(nomeArquivoTxt) &&
      core::perguntar(QStringLiteral("Arquivo %1 já existe!\rDeseja sobrescrevê-lo ?").arg(nomeArquivoTxt),
                      QStringLiteral("Confirmação"), core::TResposta::Nao) != core::TResposta::Sim)
    return false;

  // The parent of a record counts only when its chain upwards is sound: a
  // missing parent or a cycle ends it.
  for (const TLayoutRegistro& r : layout_.registros) {
    const TLayoutRegistro* p = r.idPai ? layout_.registro(r.idPai) : nullptr;
    std::set<int> vistos{r.id};
    for (const TLayoutRegistro* a = p; a; a = a->idPai ? layout_.registro(a->idPai) : nullptr) {
      if (!vistos.insert(a->id).second) {
        p = nullptr;
        break;
      }
      if (a->idPai && !layout_.registro(a->idPai)) break;
    }
    if (p) paiValido_[r.id] = p;
  }

  bool ok = false;
  const QString temporario = formatoExcel
                                 ? nomeArquivoTxt.left(nomeArquivoTxt.size() - 4) + QStringLiteral("-tmp.xls")
                                 : nomeArquivoTxt;
  try {
    abrirSaida(temporario);
    checkRegistrosTotalizadores();
    int n = 0;
    for (const TLayoutRegistro& r : layout_.registros) {
      if (exibeProgress)
        if (core::IInteracao* i = core::contextoAtual().interacao)
          i->progresso(QStringLiteral("Geração do arquivo: ") + QFileInfo(nomeArquivoTxt).fileName(), n,
                       int(layout_.registros.size()));
      ++n;
      cellExcell = -1;
      processaRegistro(r);
    }
    if (ExcelFormat) {
      ExcelFormat.reset();
      QFile::remove(nomeArquivoTxt);
      if (!QFile::rename(temporario, nomeArquivoTxt))
        falhar(QStringLiteral("Não foi possível criar o arquivo  '%1'! Verifique.").arg(nomeArquivoTxt));
    } else if (arquivo_ && !arquivo_->commit()) {
      falhar(QStringLiteral("Não foi possível criar o arquivo  '%1'! Verifique.").arg(nomeArquivoTxt));
    }
    arquivo_.reset();
    ok = QFileInfo::exists(nomeArquivoTxt);
  } catch (const std::exception& e) {
    if (arquivo_) arquivo_->cancelWriting();
    arquivo_.reset();
    if (ExcelFormat) {
      ExcelFormat.reset();
      QFile::remove(temporario);
    }
    fOcorrencias.addErros(QString::fromUtf8(e.what()));
    ok = false;
  }
  dataSetsAtuais.clear();
  if (mostrarCriticas) {
    core::mostrarMensagem(
        ok ? QStringLiteral("Geração do arquivo %1 concluída com sucesso!").arg(nomeArquivoTxt)
           : QStringLiteral("Nenhum arquivo gerado!"),
        QStringLiteral("Aviso"));
    if (fOcorrencias.foundOcorrencias() &&
        core::perguntar(
            QStringLiteral("Foram encontradas críticas durante a geração do arquivo\rDeseja visualizá-las ?"),
            QStringLiteral("Confirmação"), core::TResposta::Nao) == core::TResposta::Sim)
      fOcorrencias.viewOcorrencias();
  }
  return ok;
}

void TRemessaLayout::abrirSaida(const QString& temporario) {
  if (formatoExcel) {
    ExcelFormat = std::make_unique<ui::TExportToExcel>(temporario, true);
    if (!ExcelFormat->configure()) falhar(QStringLiteral("Nenhum arquivo gerado!"));
    return;
  }
  arquivo_ = std::make_unique<QSaveFile>(nomeArquivoTxt);
  if (!arquivo_->open(QIODevice::WriteOnly))
    falhar(QStringLiteral("Não foi possível criar o arquivo  '%1'! Verifique.").arg(nomeArquivoTxt));
}

// ---- data sources ----------------------------------------------------------

QStringList TRemessaLayout::cadeiaPais(const TLayoutRegistro& registro) const {
  // From the record upwards: child table, child column, parent table, parent column.
  QStringList passos;
  std::set<int> vistos;
  for (const TLayoutRegistro* r = &registro; r && vistos.insert(r->id).second;) {
    const TLayoutRegistro* p = pai(*r);
    if (!p || r->quebras.empty()) break;
    passos << r->tabela << r->quebras.front().campo << p->tabela << r->quebras.front().campoPai;
    r = p;
  }
  return passos;
}

QString TRemessaLayout::ordemRegistro(const TLayoutRegistro& registro, bool comPrefixo) const {
  const QStringList passos = cadeiaPais(registro);
  QStringList partes;
  for (qsizetype i = passos.size() - 4; i >= 0; i -= 4) {
    const QString c = coluna(passos[i + 2], passos[i + 3]);
    partes << (comPrefixo ? nomeTabela(passos[i + 2]) + u'.' + c : c);
  }
  for (const TLayoutOrdem& o : registro.ordens) {
    const QString c = coluna(registro.tabela, o.campo);
    partes << (comPrefixo ? nomeTabela(registro.tabela) + u'.' + c : c) +
                  (o.descendente ? QStringLiteral(" DESC") : QString());
  }
  return partes.join(u',');
}

std::unique_ptr<db::Query> TRemessaLayout::montarConsulta(const TLayoutRegistro& registro, TFonte& fonte) {
  const QString tabela = nomeTabela(registro.tabela);
  const core::TTabela* dic = tabelaDicionario(registro.tabela);
  std::vector<TCampoJunta>& juntas = fonte.camposFields;
  juntas.clear();
  if (dic && !dic->getForeignKeys().empty()) {
    for (const TLayoutCampo& campo : registro.campos) {
      if (campo.tabela.isEmpty() || campo.tabela.compare(registro.tabela, Qt::CaseInsensitive) == 0) continue;
      for (const core::TForeignKey& fk : dic->getForeignKeys()) {
        if (!fk.Referencia.Tabela ||
            fk.Referencia.Tabela->getNome().compare(campo.tabela, Qt::CaseInsensitive) != 0)
          continue;
        qsizetype letra = aliasAsFile.indexOf(campo.tabela.toLower());
        if (letra < 0) {
          if (aliasAsFile.size() >= kAlias.size())
            falhar(QStringLiteral("O layout alcança mais de %1 tabelas por chave estrangeira.")
                       .arg(kAlias.size()));
          aliasAsFile << campo.tabela.toLower();
          letra = aliasAsFile.size() - 1;
        }
        for (qsizetype k = 0; k < fk.Campos.size() && k < fk.Referencia.Campos.size(); ++k)
          juntas.push_back(
              {fk.Referencia.Campos[k], campo.tabela, campo.campo, QString(kAlias.at(letra)), fk.Campos[k]});
      }
    }
  }
  auto builder = std::make_unique<core::TQueryBuilder>(registro.tabela, registro.tabela);
  // A parent over the record's own table reads the same row: no join.
  std::set<QString> tabelasJuntadas{registro.tabela.toLower()};
  builder->setFields(tabela + QStringLiteral(".*"));
  if (!juntas.empty()) {
    QStringList campos{tabela + QStringLiteral(".*")};
    for (const TCampoJunta& j : juntas)
      campos << nomeTabela(j.tabelaReferenciada) + u'.' + coluna(j.tabelaReferenciada, j.campoLayout) +
                    QStringLiteral(" AS ") + db::quoteName((j.alias + u'_' + j.campoLayout).toLower());
    builder->setFields(campos.join(QStringLiteral(", ")));
    // One join per referenced table, on every column of its key.
    std::vector<QString> ordemTabelas;
    std::map<QString, QStringList> condicoes;
    for (const TCampoJunta& j : juntas) {
      const QString chaveTabela = j.tabelaReferenciada.toLower();
      const QString condicao = nomeTabela(j.tabelaReferenciada) + u'.' +
                               coluna(j.tabelaReferenciada, j.campoReferenciado) + QStringLiteral(" = ") +
                               tabela + u'.' + coluna(registro.tabela, j.campoChave);
      QStringList& lista = condicoes[chaveTabela];
      if (lista.isEmpty()) ordemTabelas.push_back(j.tabelaReferenciada);
      if (!lista.contains(condicao)) lista << condicao;
    }
    for (const QString& t : ordemTabelas)
      if (tabelasJuntadas.insert(t.toLower()).second)
        builder->addLeftJoin(t, t, condicoes[t.toLower()].join(QStringLiteral(" and ")));
  }
  if (registro.tipoGeracao == u"M") {
    const QStringList passos = cadeiaPais(registro);
    for (qsizetype i = 0; i + 3 < passos.size(); i += 4)
      if (tabelasJuntadas.insert(passos[i + 2].toLower()).second)
        builder->addLeftJoin(passos[i + 2], passos[i + 2],
                             nomeTabela(passos[i]) + u'.' + coluna(passos[i], passos[i + 1]) +
                                 QStringLiteral(" = ") + nomeTabela(passos[i + 2]) + u'.' +
                                 coluna(passos[i + 2], passos[i + 3]));
    const QString ordem = ordemRegistro(registro, true);
    if (!ordem.isEmpty()) builder->setOrderBy(ordem);
  }
  const int filtro =
      registro.idFiltro
          ? registro.idFiltro
          : (layout_.tabela.compare(registro.tabela, Qt::CaseInsensitive) == 0 ? layout_.idFiltro : 0);
  if (filtro) {
    const auto resultado =
        ui::aplicarFiltro(filtro, *builder, [](const std::vector<ui::TCondicaoFiltro>& perguntas) {
          QStringList respostas;
          for (const ui::TCondicaoFiltro& p : perguntas)
            respostas << perguntarUsuario(QStringLiteral("Filtro"), p.campo);
          return respostas;
        });
    if (resultado != ui::TResultadoFiltro::Aplicado) falhar(QStringLiteral("Filtro não aplicado."));
  }
  return builder->CreateQuery(true);
}

TRemessaLayout::TFonte& TRemessaLayout::prepararFonte(const TLayoutRegistro& registro) {
  TFonte& fonte = fontes_[registro.id];
  if (fonte.preparada) return fonte;
  fonte.preparada = true;
  if (!ArrayTabelas.isEmpty()) {
    db::DataSet* ds = dataSetDoChamador(registro.tabela);
    if (!ds) {
      fOcorrencias.addErros(QStringLiteral("Registro do Layout não é compatível com o processo executado!"));
      fonte.ignorada = true;
      return fonte;
    }
    fonte.dataSet = ds;
    if (registro.tipoGeracao == u"M") {
      const QString ordem = ordemRegistro(registro, false).remove(u'"');
      if (!ordem.trimmed().isEmpty() && ordem.trimmed() != ds->Sort().trimmed()) ds->SetSort(ordem);
    }
    return fonte;
  }
  dataSetsAtuais.push_back(montarConsulta(registro, fonte));
  fonte.dataSet = dataSetsAtuais.back().get();
  return fonte;
}

// ---- traversal -------------------------------------------------------------

std::unique_ptr<TLayoutEvaluate> TRemessaLayout::compilarCondicao(const TLayoutRegistro& registro,
                                                                  db::DataSet* dataSet) {
  if (registro.formula.isEmpty()) return nullptr;
  TLexico lexico(registro.formula + u'\r');
  auto formula = std::make_unique<TLayoutEvaluate>(lexico, ftBoolean);
  formula->setTable(registro.tabela);
  TSemantico semantico(*formula);
  TSintatico().parse(lexico, semantico);
  formula->setDataset(dataSet);
  if (fMes > 0 && fAno > 0) formula->setCompetencia(fMes, fAno);
  return formula;
}

bool TRemessaLayout::condicao(const TLayoutRegistro&, TLayoutEvaluate* formula) {
  return !formula || formula->evaluate().toBool();
}

QString TRemessaLayout::chave(const QStringList& campos, const db::DataSet& dataSet) const {
  QString k;
  for (const QString& c : campos) k += dataSet.FieldByName(c).AsString();
  return k;
}

void TRemessaLayout::putChavesIgnoradas(TTipoAlimentaArray lista, const TLayoutRegistro& registro,
                                        db::DataSet& dataSet) {
  int pares = 0;
  for (const QString& c : camposChaves)
    if (dataSet.FindField(c)) ++pares;
  if (pares != camposChaves.size()) return;
  std::vector<rtl::Variant> linha;
  for (const QString& c : camposChaves) linha.push_back(dataSet.FieldByName(c).Value());
  (lista == taaIgnorados          ? fValorCamposIgnorados
   : lista == taaIgnoradosFormula ? fIgnoradosFormula
                                  : fAceitoFormula)
      .push_back(std::move(linha));
}

bool TRemessaLayout::localizarPai(const TLayoutRegistro& registro, db::DataSet& linha) {
  const TLayoutRegistro* p = pai(registro);
  if (!p || registro.quebras.empty()) return false;
  TFonte& fontePai = prepararFonte(*p);
  if (!fontePai.dataSet) return false;
  QStringList camposPai;
  std::vector<rtl::Variant> valores;
  for (const TLayoutQuebra& q : registro.quebras) {
    camposPai << q.campoPai;
    valores.push_back(linha.FieldByName(q.campo).Value());
  }
  if (valores.size() == 1) {
    const QString procurado = valores.front().isNull() ? QString() : valores.front().toString();
    for (fontePai.dataSet->First(); !fontePai.dataSet->Eof(); fontePai.dataSet->Next())
      if (fontePai.dataSet->FieldByName(camposPai.front()).AsString() == procurado) break;
    if (fontePai.dataSet->Eof()) return false;
  } else if (!fontePai.dataSet->Locate(camposPai.join(u';'), valores)) {
    return false;
  }
  // The grandparent row must exist as well.
  if (pai(*p) && !localizarPai(*p, *fontePai.dataSet)) return false;
  return true;
}

QString TRemessaLayout::chavePai(const TLayoutRegistro& registro) const {
  const TLayoutRegistro* p = pai(registro);
  const auto fonte = fontes_.find(p ? p->id : 0);
  if (fonte == fontes_.end() || !fonte->second.dataSet) return {};
  QStringList camposPai;
  for (const TLayoutQuebra& q : registro.quebras) camposPai << q.campoPai;
  return chave(camposPai, *fonte->second.dataSet) + u'#' + QString::number(fonte->second.dataSet->RecNo());
}

void TRemessaLayout::escreverFechamento(const TLayoutRegistro& registroPai, const TLayoutRegistro* exceto,
                                        const TLayoutRegistro* somente) {
  db::DataSet* dsPai = fontes_[registroPai.id].dataSet;
  if (!dsPai) return;
  for (const TLayoutRegistro* s : filhos(registroPai)) {
    if (s == exceto || (somente && s != somente)) continue;
    TFonte& fonte = prepararFonte(*s);
    if (fonte.ignorada || !fonte.dataSet) continue;
    db::DataSet& ds = *fonte.dataSet;
    QStringList campos, camposPai;
    for (const TLayoutQuebra& q : s->quebras) {
      campos << q.campo;
      camposPai << q.campoPai;
    }
    const QString procurada = chave(camposPai, *dsPai);
    const int posicao = ds.RecNo();
    for (ds.First(); !ds.Eof(); ds.Next())
      if (chave(campos, ds) == procurada) break;
    if (!ds.Eof()) processaRegistrosCampos(*s, ds);
    if (posicao > 0) ds.SetRecNo(posicao);
  }
}

void TRemessaLayout::escreverPais(const TLayoutRegistro& registro) {
  const TLayoutRegistro* p = pai(registro);
  if (!p) return;
  TFonte& fontePai = fontes_[p->id];
  const QString k = chavePai(registro);
  if (chaveQuebra_[p->id] == k) return;
  // The parent's own parent moves on too: its previous group ends here, and is
  // closed from the row it was written from (the walk up has already moved on).
  if (const TLayoutRegistro* avo = pai(*p)) {
    const QString anterior = chaveQuebra_[avo->id];
    db::DataSet* dsAvo = fontes_[avo->id].dataSet;
    if (dsAvo && !anterior.isEmpty() && anterior != chavePai(*p)) {
      const int posicao = dsAvo->RecNo();
      dsAvo->SetRecNo(linhaEscrita_[avo->id]);
      escreverFechamento(*avo, p, nullptr);
      dsAvo->SetRecNo(posicao);
    }
  }
  escreverPais(*p);
  chaveQuebra_[p->id] = k;
  linhaEscrita_[p->id] = fontePai.dataSet->RecNo();
  // A new parent line restarts the record counters of its children.
  for (const TLayoutRegistro* f : filhos(*p))
    for (TTipoSequencial& s : arrayTipoSequencial)
      if (s.tipo == u"R" && s.registro == f->id) s.sequencial = 0;
  processaRegistrosCampos(*p, *fontePai.dataSet);
}

void TRemessaLayout::escreverFilhosPorPai(const TLayoutRegistro& registroPai, db::DataSet& linhaPai) {
  for (const TLayoutRegistro* f : filhos(registroPai)) {
    TFonte& fonte = prepararFonte(*f);
    if (fonte.ignorada || !fonte.dataSet) continue;
    db::DataSet& ds = *fonte.dataSet;
    const std::unique_ptr<TLayoutEvaluate> formula = compilarCondicao(*f, &ds);
    QStringList campos, camposPai;
    for (const TLayoutQuebra& q : f->quebras) {
      campos << q.campo;
      camposPai << q.campoPai;
    }
    const QString chavePai = chave(camposPai, linhaPai);
    for (TTipoSequencial& s : arrayTipoSequencial)
      if (s.tipo == u"R" && s.registro == f->id) s.sequencial = 0;
    if (f->tipoGeracao != u"M") {
      // The parent row's own row of a general child, when it breaks by columns.
      if (!campos.isEmpty()) {
        for (ds.First(); !ds.Eof(); ds.Next())
          if (chave(campos, ds) == chavePai) break;
        if (ds.Eof()) continue;
      }
      if (condicao(*f, formula.get())) processaRegistrosCampos(*f, ds);
      continue;
    }
    for (ds.First(); !ds.Eof(); ds.Next()) {
      if (chave(campos, ds) != chavePai) continue;
      if (!condicao(*f, formula.get())) {
        putChavesIgnoradas(taaIgnoradosFormula, *f, ds);
        continue;
      }
      putChavesIgnoradas(taaAceitoFormula, *f, ds);
      const int posicao = ds.RecNo();
      processaRegistrosCampos(*f, ds);
      escreverFilhosPorPai(*f, ds);
      ds.SetRecNo(posicao);
    }
  }
}

void TRemessaLayout::processaRegistro(const TLayoutRegistro& registro) {
  const bool paiParaFilho = layout_.processarHeaderSemDetalhe;
  // In parent-driven output a child's rows are written under each parent
  // row; its own turn writes nothing more.
  if (paiParaFilho && pai(registro)) return;
  TFonte& fonte = prepararFonte(registro);
  if (fonte.ignorada || !fonte.dataSet) return;
  db::DataSet& ds = *fonte.dataSet;
  const bool temFilhos = !filhos(registro).empty();
  if (!paiParaFilho && temFilhos) return;  // written by its children
  // A record beside children that wrote their groups closed each group as it
  // ended; its own turn closes the last one.
  if (!paiParaFilho && pai(registro) && !chaveQuebra_[pai(registro)->id].isEmpty()) {
    escreverFechamento(*pai(registro), nullptr, &registro);
    return;
  }
  const std::unique_ptr<TLayoutEvaluate> formula = compilarCondicao(registro, &ds);

  if (registro.tipoGeracao != u"M") {
    if (!condicao(registro, formula.get())) {
      if (!registro.localizarRegistro) return;
      for (ds.First(); !ds.Eof(); ds.Next())
        if (condicao(registro, formula.get())) break;
      if (ds.Eof()) return;
    }
    if (!paiParaFilho && pai(registro)) {
      if (!localizarPai(registro, ds)) return;
      escreverPais(registro);
    }
    processaRegistrosCampos(registro, ds);
    if (paiParaFilho && temFilhos) escreverFilhosPorPai(registro, ds);
    return;
  }

  QStringList campos;
  for (const TLayoutQuebra& q : registro.quebras) campos << q.campo;
  const int total = ds.RecordCount();
  core::IInteracao* interacao = exibeProgress ? core::contextoAtual().interacao : nullptr;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    if (interacao) interacao->progresso(registro.nome, ds.RecNo(), total);
    if (!condicao(registro, formula.get())) {
      putChavesIgnoradas(taaIgnoradosFormula, registro, ds);
      continue;
    }
    putChavesIgnoradas(taaAceitoFormula, registro, ds);
    if (!paiParaFilho && pai(registro)) {
      const QString k = chave(campos, ds);
      if (k != chaveQuebra_[registro.id] || !fontes_[pai(registro)->id].dataSet) {
        const int posicao = ds.RecNo();
        db::DataSet* dsPai = fontes_[pai(registro)->id].dataSet;
        const int posicaoPai = dsPai ? dsPai->RecNo() : 0;
        if (!localizarPai(registro, ds)) continue;
        ds.SetRecNo(posicao);
        dsPai = fontes_[pai(registro)->id].dataSet;
        if (escritas_[registro.id] > 0 && chavePai(registro) != chaveQuebra_[pai(registro)->id]) {
          // The previous group ends: its closing records are written from its parent row.
          const int novaPosicaoPai = dsPai->RecNo();
          dsPai->SetRecNo(posicaoPai);
          escreverFechamento(*pai(registro), &registro, nullptr);
          dsPai->SetRecNo(novaPosicaoPai);
        }
        escreverPais(registro);
        for (TTipoSequencial& s : arrayTipoSequencial)
          if (s.tipo == u"R" && s.registro == registro.id) s.sequencial = 0;
        chaveQuebra_[registro.id] = k;
      }
    }
    processaRegistrosCampos(registro, ds);
    if (paiParaFilho && temFilhos) {
      const int posicao = ds.RecNo();
      escreverFilhosPorPai(registro, ds);
      ds.SetRecNo(posicao);
    }
  }
}

// ---- line writer -----------------------------------------------------------

void TRemessaLayout::escreverLinha() {
  if (ErroNaGeracao) {
    linha_.clear();
    if (ExcelFormat) ExcelFormat->clearLine();
    return;
  }
  for (const TSomaPendente& s : somasLinha_) incTotalizador(s.tabela, s.campo, s.texto);
  somasLinha_.clear();
  if (ExcelFormat) {
    ExcelFormat->whiteLine();
    ExcelFormat->putLine();
  } else {
    arquivo_->write(rtl::ToWindows1252(linha_));
    arquivo_->write("\r\n", 2);
  }
  ++linhasEscritas_;
  linha_.clear();
  cellExcell = 0;
}

void TRemessaLayout::processaRegistrosCampos(const TLayoutRegistro& registro, db::DataSet& dataSet) {
  incTotalizadorArquivo(registro.id, true);
  ErroNaGeracao = false;
  somasLinha_.clear();
  linha_.clear();
  for (const TLayoutCampo& campo : registro.campos) {
    if (campo.tipo == u"Q") {
      escreverLinha();
      somasLinha_.clear();
      continue;
    }
    bool somaFormatada = false;
    QString textoSoma;
    const rtl::Variant valor = valorCampo(campo, registro, dataSet, somaFormatada, textoSoma);
    TOpcoesFormatacao opcoes = opcoes_;
    opcoes.checarCriticas = checarCriticas;
    const TValorFormatado f = formatarCampoRemessa(campo, textoDoValor(valor), opcoes);
    if (f.obrigatorioVazio && !ErroNaGeracao) {
      ErroNaGeracao = true;
      fOcorrencias.addErros(QStringLiteral("Campo obrigatório não informado (%1)\r (%2) Registro No. %3")
                                .arg(campo.descricao, linha_)
                                .arg(dataSet.RecNo()));
      if (!camposChaves.isEmpty()) putChavesIgnoradas(taaIgnorados, registro, dataSet);
    } else if (f.obrigatorioVazio) {
      fOcorrencias.addErros(QStringLiteral("Campo obrigatório não informado (%1)\r (%2) Registro No. %3")
                                .arg(campo.descricao, linha_)
                                .arg(dataSet.RecNo()));
    }
    if (campo.tipo == u"C" && !ErroNaGeracao)
      somasLinha_.push_back({campo.tabela, campo.campo, somaFormatada ? f.texto : textoSoma});
    if (ExcelFormat) {
      ++cellExcell;
      const TCelula celula = celulaDoValor(f.texto, campo);
      ExcelFormat->setCellWidth(cellExcell, uint8_t(std::clamp(campo.tamanho, 0, 255)), celula.tipo);
      ExcelFormat->addDadosColumn(cellExcell, celula.valor, celula.tipo);
    } else {
      linha_ += f.texto;
    }
  }
  for (TTipoSequencial& s : arrayTipoSequencial) s.incrementar = true;
  if (ErroNaGeracao) incTotalizadorArquivo(registro.id, false);
  if (opcoes_.delimitado && !linha_.isEmpty()) linha_.chop(1);
  if (!ErroNaGeracao) ++escritas_[registro.id];
  escreverLinha();
  ErroNaGeracao = false;
}

rtl::Variant TRemessaLayout::valorCampo(const TLayoutCampo& campo, const TLayoutRegistro& registro,
                                        db::DataSet& dataSet, bool& somaFormatada, QString& textoSoma) {
  if (campo.tipo == u"C") {
    const std::vector<TCampoJunta>& juntas = fontes_[registro.id].camposFields;
    rtl::Variant v;
    bool achou = false;
    for (const TCampoJunta& j : juntas) {
      if (j.tabelaReferenciada.compare(campo.tabela, Qt::CaseInsensitive) == 0 &&
          j.campoLayout.compare(campo.campo, Qt::CaseInsensitive) == 0) {
        v = dataSet.FieldByName(j.alias + u'_' + j.campoLayout).Value();
        achou = true;
        break;
      }
    }
    if (!achou && campo.tabela.compare(registro.tabela, Qt::CaseInsensitive) == 0) {
      v = dataSet.FieldByName(campo.campo).Value();
      achou = true;
    }
    if (!achou) {
      for (int i = 0; i < ArrayTabelas.size() && i < int(ArrayDataSets.size()); ++i)
        if (ArrayTabelas[i] == campo.tabela) {
          v = ArrayDataSets[size_t(i)]->FieldByName(campo.campo).Value();
          achou = true;
          break;
        }
    }
    if (!achou) {
      const core::TTabela* dic = tabelaDicionario(registro.tabela);
      if (dic)
        for (const core::TForeignKey& fk : dic->getForeignKeys()) {
          if (!fk.Referencia.Tabela ||
              fk.Referencia.Tabela->getNome().compare(campo.tabela, Qt::CaseInsensitive) != 0 ||
              fk.Campos.isEmpty() || fk.Referencia.Campos.isEmpty())
            continue;
          const QString sql = QStringLiteral("select %1 from %2 where %3 = :valor limit 1")
                                  .arg(coluna(campo.tabela, campo.campo), nomeTabela(campo.tabela),
                                       coluna(campo.tabela, fk.Referencia.Campos.front()));
          const db::ResultSet rs = core::getConnection().Query(
              sql, {{"valor", dataSet.FieldByName(fk.Campos.front()).AsString().trimmed()}});
          v = rs.rows.empty() ? rtl::Variant(QString()) : rs.rows.front().front();
          somaFormatada = true;
          achou = true;
          break;
        }
    }
    if (!achou) {
      core::TQueryBuilder b(campo.tabela, campo.tabela);
      b.setFields(coluna(campo.tabela, campo.campo));
      b.setLimit(1);
      auto q = b.CreateQuery(true);
      v = q->IsEmpty() ? rtl::Variant() : q->Fields(0).Value();
    }
    textoSoma = textoDoValor(v);
    return v;
  }
  if (campo.tipo == u"V") return rtl::Variant(campo.valorFixo);
  if (campo.tipo == u"F") {
    TLayoutEvaluate& f = formulasRegistro.obter(campo.formula, registro.tabela);
    f.setTable(registro.tabela);
    f.setDataset(&dataSet);
    f.setRegistroAtual(ExcelFormat ? QString() : linha_);
    if (fMes > 0 && fAno > 0) f.setCompetencia(fMes, fAno);
    return rtl::Variant(textoDoValor(f.evaluate()));
  }
  if (campo.tipo == u"P")
    return rtl::Variant(perguntarUsuario(QStringLiteral("Informado pelo usuário"), campo.parametro));
  if (campo.tipo == u"S") return rtl::Variant(QString::number(sequencial(campo)));
  if (campo.tipo == u"T") return rtl::Variant(getValorCampoTotalizado(campo, registro.id));
  return rtl::Variant(QString());
}

int TRemessaLayout::sequencial(const TLayoutCampo& campo) {
  if (campo.tipoSequencial == u"M") {
    const QString nome = campo.nomeSequencialManual.toUpper();
    auto it = std::find_if(fSequenciaisManuais.begin(), fSequenciaisManuais.end(),
                           [&](const TSequencialManual& s) { return s.nome == nome; });
    if (it == fSequenciaisManuais.end()) {
      fSequenciaisManuais.push_back({nome, 0});
      it = fSequenciaisManuais.end() - 1;
    }
    if (campo.zerarSequencialManual)
      it->sequencial = 0;
    else if (!campo.naoIncSeqReg)
      ++it->sequencial;
    return it->sequencial;
  }
  TTipoSequencial* s = nullptr;
  for (TTipoSequencial& c : arrayTipoSequencial) {
    if ((campo.tipoSequencial == u"R" && c.tipo == u"R" && c.registro == campo.idRegistro) ||
        (campo.tipoSequencial == u"A" && c.tipo == u"A")) {
      s = &c;
      break;
    }
  }
  if (!s) {
    arrayTipoSequencial.push_back({campo.tipoSequencial, campo.idRegistro, true, 0});
    s = &arrayTipoSequencial.back();
  }
  if (!ErroNaGeracao) {
    if (!campo.naoIncSeqReg) {
      ++s->sequencial;
    } else if (s->incrementar) {
      ++s->sequencial;
      s->incrementar = false;
    }
  }
  return s->sequencial;
}

void TRemessaLayout::checkRegistrosTotalizadores() {
  for (const TLayoutRegistro& r : layout_.registros) {
    if (r.tipoGeracao != u"G") continue;
    for (const TLayoutCampo& c : r.campos) {
      if (c.tipo != u"T") continue;
      if (c.tipoTotalizador != u"C") {
        arrayTotalizador.push_back({r.id,
                                    c.idRegistroTotalizar ? QStringLiteral("R") : QStringLiteral("A"),
                                    {},
                                    {},
                                    {},
                                    c.idRegistroTotalizar,
                                    {}});
        continue;
      }
      const bool existe =
          std::any_of(arrayTotalizador.begin(), arrayTotalizador.end(), [&](const TTipoTotalizador& t) {
            if (t.tabela != c.tabela || t.campo != c.campo) return false;
            return c.nomeTotalizador.isEmpty() ? t.idRegistro == r.id : t.nome == c.nomeTotalizador;
          });
      if (!existe)
        arrayTotalizador.push_back({r.id, QStringLiteral("C"), c.tabela, c.campo, c.nomeTotalizador, 0, {}});
    }
  }
}

void TRemessaLayout::incTotalizadorArquivo(int idRegistro, bool somar) {
  for (TTipoTotalizador& t : arrayTotalizador)
    if (t.tp_totalizacao == u"A" || t.idRegTotalizar == idRegistro) t.totalizador += somar ? 1 : -1;
}

void TRemessaLayout::incTotalizador(const QString& tabela, const QString& campo, const QString& texto) {
  const auto valor = rtl::Currency::fromString(texto);
  if (!valor || tabela.isEmpty() || campo.isEmpty() || texto.isEmpty()) return;
  for (TTipoTotalizador& t : arrayTotalizador)
    if (t.tabela == tabela && t.campo == campo) t.totalizador += *valor;
}

QString TRemessaLayout::getValorCampoTotalizado(const TLayoutCampo& campo, int idRegistro) {
  for (TTipoTotalizador& t : arrayTotalizador) {
    bool casa = false;
    if (campo.tipoTotalizador == u"C")
      casa = t.tabela == campo.tabela && t.campo == campo.campo &&
             (campo.nomeTotalizador.isEmpty() ? t.idRegistro == idRegistro : t.nome == campo.nomeTotalizador);
    else if (campo.tipoTotalizador == u"R")
      casa = t.idRegistro == idRegistro && t.idRegTotalizar == campo.idRegistroTotalizar;
    else
      casa = t.idRegistro == idRegistro && t.tp_totalizacao == u"A";
    if (!casa) continue;
    const QString texto = t.totalizador.toString();
    t.idRegistro = 0;
    t.totalizador = (campo.tipoTotalizador == u"C" || campo.tipoTotalizador == u"R") ? 0 : 1;
    return texto;
  }
  return QStringLiteral("0");
}

}  // namespace kelpo::formula
