#include "core/update/CronogramaAtualizacao.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

bool mesmaVersao(const TRecVersao& a, const TRecVersao& b) {
  return !versaoMenorQue(a, b) && !versaoMenorQue(b, a);
}

bool versaoNaLista(const TRecVersao& versao, const char* lista) {
  for (const QString& v : QString::fromLatin1(lista).split(u',', Qt::SkipEmptyParts))
    if (mesmaVersao(versao, getVersao(v))) return true;
  return false;
}

bool aplica(const TEntradaCronograma& e, const TRecVersao& versaoBanco,
            const TCondicoesCronograma& condicoes) {
  const bool abaixo = versaoMenorQue(versaoBanco, getVersao(QString::fromLatin1(e.limiar)));
  const QString argumento = QString::fromLatin1(e.argumento);
  switch (e.condicao) {
    case TCondicaoPasso::sempre:
      return abaixo;
    case TCondicaoPasso::tabelaExiste:
      return abaixo && condicoes.tabelaExiste(argumento);
    case TCondicaoPasso::tabelaNaoExiste:
      return abaixo && !condicoes.tabelaExiste(argumento);
    case TCondicaoPasso::processosJudiciaisSemId:
      return abaixo && condicoes.processosJudiciaisSemId();
    case TCondicaoPasso::versaoDiferente:
      return abaixo && !versaoNaLista(versaoBanco, e.argumento);
    case TCondicaoPasso::versaoTambem:
      return abaixo || versaoNaLista(versaoBanco, e.argumento);
  }
  return false;
}

}  // namespace

std::vector<TPassoAgendado> passosDaFase(TFase fase, const TRecVersao& versaoBanco,
                                         const TCondicoesCronograma& condicoes) {
  std::vector<TPassoAgendado> passos;
  for (const TEntradaCronograma& e : entradasCronograma())
    if (e.fase == char(fase) && aplica(e, versaoBanco, condicoes))
      passos.push_back({fase, QString::fromLatin1(e.passo), QString::fromLatin1(e.limiar)});
  return passos;
}

std::vector<TPassoAgendado> passosParceiros(const TIntegracoesParceiros& i) {
  std::vector<QString> nomes;
  if (!i.megaAtiva) nomes.push_back(u"TDadosPadraoFolha.TratarTriggersImportacaoMega"_s);
  if (i.megaAtiva && !i.megaRealizada) nomes.push_back(u"TDadosPadraoFolha.inclusaoRegistrosKelpoxMEGA"_s);
  nomes.push_back(i.rfmAtiva ? u"TDadosPadraoFolha.TratarTriggersImportacaoRFMAtivar"_s
                             : u"TDadosPadraoFolha.TratarTriggersImportacaoRFMDesativar"_s);
  if (!i.rfmDadosInseridos && i.rfmAtiva) nomes.push_back(u"TDadosPadraoFolha.inserirDadosIntegracaoNoRFM"_s);
  nomes.push_back(i.s3Ativa ? u"TDadosPadraoFolha.TratarTriggersImportacaoS3Ativar"_s
                            : u"TDadosPadraoFolha.TratarTriggersImportacaoS3Desativar"_s);
  if (!i.s3DadosInseridos && i.s3Ativa) nomes.push_back(u"TDadosPadraoFolha.InserirDadosIntegracaoNoS3"_s);
  std::vector<TPassoAgendado> passos;
  for (const QString& nome : nomes) passos.push_back({TFase::parceiros, nome, {}});
  return passos;
}

}  // namespace kelpo::core
